# Installing: the program, its menu entry and its icon in the sizes of the
# desktop's icon theme (`cmake --install`, any prefix, DESTDIR staging);
# `cpack -G DEB` in the build folder packs the same files for Debian.
include(GNUInstallDirs)

# The desktop id: the menu entry's and the icon's name, and the windows'
# class (the application's name), so task bars group the windows under the entry.
set(TORVIN_APP_ID torvin)

# The icon files are drawn by the code that draws the windows' icon.
add_executable(torvin-icons tools/icons/main.cpp src/shell/main_window/program_icon.cpp)
target_include_directories(torvin-icons PRIVATE src)
target_link_libraries(torvin-icons PRIVATE Qt6::Gui)

set(TORVIN_ICON_SIZES 16 22 24 32 48 64 128 256)
set(TORVIN_ICON_FOLDER ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(TORVIN_ICON_FILES)
foreach(size IN LISTS TORVIN_ICON_SIZES)
  list(APPEND TORVIN_ICON_FILES ${TORVIN_ICON_FOLDER}/${size}x${size}/apps/${TORVIN_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${TORVIN_ICON_FILES}
  COMMAND torvin-icons ${TORVIN_ICON_FOLDER} ${TORVIN_APP_ID} ${TORVIN_ICON_SIZES}
  DEPENDS torvin-icons
  COMMENT "Drawing the icon files")
add_custom_target(torvin-icon-files DEPENDS ${TORVIN_ICON_FILES})
# Building the program alone is enough to install it.
add_dependencies(torvin torvin-icon-files)

install(TARGETS torvin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The print module in a folder of the program's own; the program looks for
# it there from its own folder.
set(TORVIN_PRINT_DESTINATION ${CMAKE_INSTALL_LIBDIR}/${TORVIN_APP_ID})
install(TARGETS torvin-print LIBRARY DESTINATION ${TORVIN_PRINT_DESTINATION})
if(IS_ABSOLUTE ${CMAKE_INSTALL_LIBDIR})
  set(TORVIN_PRINT_FOLDER ${CMAKE_INSTALL_FULL_LIBDIR}/${TORVIN_APP_ID})
else()
  file(RELATIVE_PATH TORVIN_PRINT_FOLDER ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/${TORVIN_APP_ID})
endif()
set_property(SOURCE src/kit/print.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             TORVIN_PRINT_FOLDER="${TORVIN_PRINT_FOLDER}" TORVIN_PRINT_LIBRARY="${TORVIN_PRINT_LIBRARY}")
# The menu entry tells the program it is installed: it then keeps its data
# file in the per-user data folder, never beside itself.
file(RELATIVE_PATH TORVIN_INSTALL_MARK ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/applications/${TORVIN_APP_ID}.desktop)
set_property(SOURCE src/kit/datafile.cpp APPEND PROPERTY COMPILE_DEFINITIONS TORVIN_INSTALL_MARK="${TORVIN_INSTALL_MARK}")
install(FILES packaging/${TORVIN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${TORVIN_ICON_FOLDER}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TORVIN_APP_ID})
set(CPACK_PACKAGE_VERSION 1.0)
set(CPACK_PACKAGE_CONTACT "Torvin developers <dev@torvin.local>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "metalworker's desk calculator and reference / калькулятор и справочник металлиста")
set(CPACK_PACKAGE_DESCRIPTION [=[
A two-register desk calculator whose menus open about a hundred small
calculators and reference tables for the shop: rolled stock and sections,
pipes, fasteners, threads, limits and fits, plane figures and solids,
welding, materials, blanks and units of measure. A result is sent to the
calculator with a double click. The interface is in Russian.

Двухрегистровый настольный калькулятор, из меню которого открываются
около сотни калькуляторов и справочных таблиц для цеха: прокат и профили,
трубы, крепёж, резьбы, допуски и посадки, плоские фигуры и тела, сварка,
материалы, заготовки и единицы измерения. Результат передаётся в
калькулятор двойным щелчком.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The packages of the libraries the program links (Qt's, libxcb1 and
# libgmp10: GMP's C++ classes are templates of its header, so nothing of
# its C++ library is linked) are read off the program.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# MPFR is loaded at the first taper, not linked (kit/system_library.h), so
# it is not read off the program: its package is the one that installed the
# SONAME loaded, with the version its shlibs file asks of a program built
# against it, as the link would have had it.
set(TORVIN_MPFR_DEPENDS "")
find_program(TORVIN_DPKG_QUERY dpkg-query)
if(TORVIN_DPKG_QUERY)
  get_filename_component(mpfr_folder ${TORVIN_MPFR_SHARED} DIRECTORY)
  execute_process(COMMAND ${TORVIN_DPKG_QUERY} -S ${mpfr_folder}/${TORVIN_MPFR_LIBRARY}
                  OUTPUT_VARIABLE mpfr_owner RESULT_VARIABLE mpfr_found ERROR_QUIET)
  if(mpfr_found EQUAL 0 AND mpfr_owner MATCHES "^([^:, ]+)")
    set(TORVIN_MPFR_DEPENDS ${CMAKE_MATCH_1})
    execute_process(COMMAND ${TORVIN_DPKG_QUERY} --control-show ${TORVIN_MPFR_DEPENDS} shlibs
                    OUTPUT_VARIABLE mpfr_shlibs ERROR_QUIET)
    # libmpfr.so.6: the line "libmpfr 6 <dependency>"
    string(REGEX REPLACE "^(.+)\\.so\\.(.+)$" "\\1 \\2" mpfr_key ${TORVIN_MPFR_LIBRARY})
    if(mpfr_shlibs MATCHES "(^|\n)${mpfr_key} ([^\n]+)")
      set(TORVIN_MPFR_DEPENDS ${CMAKE_MATCH_2})
    endif()
  else()
    message(WARNING "No package owns ${mpfr_folder}/${TORVIN_MPFR_LIBRARY}: the Debian package will not name MPFR's")
  endif()
endif()
# What the libraries' dependencies do not name: the fonts the windows are
# drawn in, Qt's own texts in Russian, and MPFR.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, qt6-translations-l10n")
if(TORVIN_MPFR_DEPENDS)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${TORVIN_MPFR_DEPENDS}")
endif()
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)

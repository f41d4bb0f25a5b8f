# MPFR as the taper loads it at its first angle instead of linking it
# (kit/system_library.h): its header's folder, for the types of its
# functions, and TORVIN_MPFR_LIBRARY, the file loaded: the SONAME of the
# shared library built against, read off it, so that the one loaded is of
# the version the header declares.
pkg_check_modules(MPFR REQUIRED mpfr)
find_library(TORVIN_MPFR_SHARED NAMES mpfr HINTS ${MPFR_LIBRARY_DIRS} NO_CACHE)
if(NOT TORVIN_MPFR_SHARED)
  message(FATAL_ERROR "MPFR's shared library is not found (install libmpfr-dev)")
endif()
find_program(TORVIN_READELF NAMES readelf REQUIRED)
execute_process(COMMAND ${TORVIN_READELF} -d ${TORVIN_MPFR_SHARED} OUTPUT_VARIABLE mpfr_dynamic
                RESULT_VARIABLE mpfr_read)
if(NOT mpfr_read EQUAL 0 OR NOT mpfr_dynamic MATCHES "Library soname: \\[([^]]+)\\]")
  message(FATAL_ERROR "The SONAME of ${TORVIN_MPFR_SHARED} cannot be read")
endif()
set(TORVIN_MPFR_LIBRARY ${CMAKE_MATCH_1})

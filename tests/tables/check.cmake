# One table check (tables.cmake): runs the generator of CHECK with the data
# folder DATA into OUT and compares each of its outputs with the file of the
# same path under SOURCE.
include(${CHECK})  # NAME, PYTHON, COMMAND, OUTPUTS

file(REMOVE_RECURSE ${OUT})
foreach(o ${OUTPUTS})
  get_filename_component(folder ${OUT}/${o} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
endforeach()
list(GET COMMAND 0 generator)
# The same command with the repository's data, writing in place: what
# regenerates the committed tables.
string(REPLACE "<DATA>" "data" regenerate "${COMMAND}")
string(REPLACE "<OUT>/" "" regenerate "${regenerate}")
string(REPLACE ";" " " regenerate "${regenerate}")
string(REPLACE "<DATA>" "${DATA}" command "${COMMAND}")
string(REPLACE "<OUT>" "${OUT}" command "${command}")
if(generator MATCHES "\\.py$")
  list(PREPEND command ${PYTHON} -B)
  set(regenerate "python3 ${regenerate}")
endif()
execute_process(COMMAND ${command} WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE failed OUTPUT_QUIET
                ERROR_VARIABLE errors)
if(failed)
  message(FATAL_ERROR "${generator} failed on the data in ${DATA}:\n${errors}")
endif()

set(differ "")
foreach(o ${OUTPUTS})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SOURCE}/${o} ${OUT}/${o} RESULT_VARIABLE changed)
  if(changed)
    # The first lines of the difference show what moved.
    execute_process(COMMAND diff -u --label ${o} --label "${o} as ${generator} writes it" ${SOURCE}/${o} ${OUT}/${o}
                    OUTPUT_VARIABLE difference)
    string(SUBSTRING "${difference}" 0 2000 difference)
    string(APPEND differ "\n${o} is not what ${generator} writes from ${DATA}:\n${difference}")
  endif()
endforeach()
if(differ)
  # The difference as diff writes it, then the failure naming the generator.
  message(NOTICE "${differ}")
  message(FATAL_ERROR "The tables of ${generator} differ from their data. Regenerate them from the "
                      "repository's root: ${regenerate}")
endif()

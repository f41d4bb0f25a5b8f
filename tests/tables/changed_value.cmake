# A changed figure in a data file fails its table's check until the table is
# regenerated, shown on a copy in SCRATCH: the generators, the data and the
# committed tables of CHECK (the hole deviations), one ES of the hole
# deviations changed there.
include(${CHECK})  # NAME, PYTHON, COMMAND, OUTPUTS

file(REMOVE_RECURSE ${SCRATCH})
file(COPY ${SOURCE}/tools/tables DESTINATION ${SCRATCH}/tools)
file(COPY ${SOURCE}/data DESTINATION ${SCRATCH})
foreach(o ${OUTPUTS})
  get_filename_component(folder ${SCRATCH}/${o} DIRECTORY)
  file(COPY ${SOURCE}/${o} DESTINATION ${folder})
endforeach()

set(csv ${SCRATCH}/data/iso286/iso_286-1_hole_deviations.csv)
file(READ ${csv} text)
set(row "355,400,X,ES,-660,")
string(FIND "${text}" "${row}" at)
if(at LESS 0)
  message(FATAL_ERROR "no row ${row} in ${csv}")
endif()
string(REPLACE "${row}" "355,400,X,ES,-650," text "${text}")
file(WRITE ${csv} "${text}")

function(check expect)
  execute_process(COMMAND ${CMAKE_COMMAND} -DCHECK=${CHECK} -DSOURCE=${SCRATCH} -DDATA=${SCRATCH}/data
                          -DOUT=${SCRATCH}/out -P ${CMAKE_CURRENT_LIST_DIR}/check.cmake
                  RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
  list(GET COMMAND 0 generator)
  if(expect STREQUAL "fails")
    if(NOT failed)
      message(FATAL_ERROR "the check passed with a changed value in ${csv}")
    endif()
    string(FIND "${said}" "${generator}" named)
    string(FIND "${said}" "-650" shown)
    if(named LESS 0 OR shown LESS 0)
      message(FATAL_ERROR "the check's failure names neither the generator nor the changed figure:\n${said}")
    endif()
  elseif(failed)
    message(FATAL_ERROR "the check still fails with the table regenerated:\n${said}")
  endif()
endfunction()

check(fails)
# Regenerated in the copy, as its message says, the table agrees again.
string(REPLACE "<DATA>" "data" command "${COMMAND}")
string(REPLACE "<OUT>/" "" command "${command}")
execute_process(COMMAND ${PYTHON} -B ${command} WORKING_DIRECTORY ${SCRATCH} RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "regenerating ${OUTPUTS} in ${SCRATCH} failed")
endif()
check(passes)

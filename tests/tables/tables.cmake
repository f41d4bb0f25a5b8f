# The tables generated from the standards' data files in data/: each check
# runs its generator into the build folder and compares what it writes with
# the committed file, failing with the generator's name where they differ (a
# data file changed and its table not regenerated, or a table edited by
# hand). ctest -L tables runs them alone.
find_package(Python3 COMPONENTS Interpreter REQUIRED)

set(TABLE_CHECKS ${CMAKE_CURRENT_BINARY_DIR}/table-checks)

# torvin_table_check(NAME name COMMAND generator args... OUTPUTS files...)
# The command runs from the repository's root, a generator ending in .py
# under python3. In its arguments <DATA> stands for the data folder and
# <OUT> for the folder it writes into; each of OUTPUTS (a path from the
# root) is looked for there at the same path.
function(torvin_table_check)
  cmake_parse_arguments(PARSE_ARGV 0 T "" NAME "COMMAND;OUTPUTS")
  if(NOT T_NAME OR NOT T_COMMAND OR NOT T_OUTPUTS OR T_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "torvin_table_check(NAME name COMMAND generator args... OUTPUTS files...)")
  endif()
  set(check ${TABLE_CHECKS}/${T_NAME}.cmake)
  file(WRITE ${check} "set(NAME [==[${T_NAME}]==])\nset(PYTHON [==[${Python3_EXECUTABLE}]==])\n"
                      "set(COMMAND [==[${T_COMMAND}]==])\nset(OUTPUTS [==[${T_OUTPUTS}]==])\n")
  add_test(NAME tables-${T_NAME}
           COMMAND ${CMAKE_COMMAND} -DCHECK=${check} -DSOURCE=${PROJECT_SOURCE_DIR} -DDATA=${PROJECT_SOURCE_DIR}/data
                   -DOUT=${TABLE_CHECKS}/${T_NAME} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check.cmake)
  set_tests_properties(tables-${T_NAME} PROPERTIES LABELS tables)
endfunction()

torvin_table_check(NAME hole_deviations
  COMMAND tools/tables/hole_deviation_tables.py <DATA>/iso286 <OUT>/src/tolerances/hole_deviation_tables.cpp
  OUTPUTS src/tolerances/hole_deviation_tables.cpp)
torvin_table_check(NAME tap_drills
  COMMAND tools/tables/tap_drill_table.py <DATA>/gost/gost_19257-73_tap_drills.csv <OUT>/src/threads/tap_drill_table.cpp
  OUTPUTS src/threads/tap_drill_table.cpp)
torvin_table_check(NAME iso965
  COMMAND tools/tables/iso965_tables.py <DATA>/iso965 <OUT>/src/threads/iso965_tables.cpp
  OUTPUTS src/threads/iso965_tables.cpp)
torvin_table_check(NAME units
  COMMAND tools/tables/units_tables.py <DATA>/units <OUT>/src/units/units_tables.cpp
          <OUT>/tests/unit/units/units_conversions_expected.h <OUT>/src/shell/shared/unit_factors.h
  OUTPUTS src/units/units_tables.cpp tests/unit/units/units_conversions_expected.h src/shell/shared/unit_factors.h)
# These two take the rest of their tables from the rows and lists the
# windows print (data/sections).
torvin_table_check(NAME sections
  COMMAND tools/tables/section_tables.py <DATA>/sections <DATA>/gost <OUT>/src/sections
  OUTPUTS src/sections/channels_data.cpp src/sections/angles_data.cpp src/sections/rails_data.cpp)
torvin_table_check(NAME ibeams
  COMMAND tools/tables/ibeam_tables.py <DATA>/sections <DATA>/gost <OUT>/src/sections <OUT>/tests/unit/sections
  OUTPUTS src/sections/ibeams_data.cpp tests/unit/sections/ibeams_reference.inc)

# The fastener, blank and material tables, each from its data folder
# (data/fasteners, data/blanks, data/materials), and the exact numbers the
# kit's tests expect, which the generator works out from nothing.
torvin_table_check(NAME metiz
  COMMAND tools/tables/metiz_tables.py <DATA>/fasteners <OUT>/src/fasteners/metiz_tables.cpp
  OUTPUTS src/fasteners/metiz_tables.cpp)
torvin_table_check(NAME screw_lengths
  COMMAND tools/tables/screw_length_tables.py <DATA>/fasteners <OUT>/src/fasteners/screw_length_tables.cpp
  OUTPUTS src/fasteners/screw_length_tables.cpp)
torvin_table_check(NAME bolt_lengths
  COMMAND tools/tables/bolt_length_tables.py <DATA>/fasteners <OUT>/src/fasteners/bolt_length_tables.cpp
  OUTPUTS src/fasteners/bolt_length_tables.cpp)
torvin_table_check(NAME cotter_pins
  COMMAND tools/tables/cotter_tables.py <DATA>/fasteners <OUT>/src/fasteners/cotter_tables.cpp
          <OUT>/tests/unit/fasteners/cotter_printed.h
  OUTPUTS src/fasteners/cotter_tables.cpp tests/unit/fasteners/cotter_printed.h)
torvin_table_check(NAME retaining_rings
  COMMAND tools/tables/retaining_rings_tables.py <DATA>/fasteners <OUT>/src/fasteners/retaining_rings_tables.cpp
          <OUT>/tests/unit/fasteners/retaining_rings_printed_rows.h
  OUTPUTS src/fasteners/retaining_rings_tables.cpp tests/unit/fasteners/retaining_rings_printed_rows.h)
torvin_table_check(NAME solid_rivets
  COMMAND tools/tables/rivets_tables.py <DATA>/fasteners <OUT>/src/fasteners/rivet_tables.cpp
          <OUT>/tests/unit/fasteners/rivets_printed_rows.h
  OUTPUTS src/fasteners/rivet_tables.cpp tests/unit/fasteners/rivets_printed_rows.h)
torvin_table_check(NAME semitubular_rivets
  COMMAND tools/tables/semitubular_rivets_tables.py <DATA>/fasteners <OUT>/src/fasteners/semitubular_rivet_tables.cpp
          <OUT>/tests/unit/fasteners/semitubular_rivets_printed_rows.h
  OUTPUTS src/fasteners/semitubular_rivet_tables.cpp tests/unit/fasteners/semitubular_rivets_printed_rows.h)
torvin_table_check(NAME tubular_rivets
  COMMAND tools/tables/tubular_rivets_tables.py <DATA>/fasteners <OUT>/src/fasteners/tubular_rivet_tables.cpp
          <OUT>/tests/unit/fasteners/tubular_rivets_printed.h
  OUTPUTS src/fasteners/tubular_rivet_tables.cpp tests/unit/fasteners/tubular_rivets_printed.h)
torvin_table_check(NAME pins
  COMMAND tools/tables/pins_tables.py <DATA>/fasteners <OUT>/src/fasteners/pin_tables.cpp
          <OUT>/tests/unit/fasteners/pins_printed_rows.h
  OUTPUTS src/fasteners/pin_tables.cpp tests/unit/fasteners/pins_printed_rows.h)
torvin_table_check(NAME tapping_wood_screws
  COMMAND tools/tables/tapping_wood_tables.py <DATA>/fasteners <OUT>/src/fasteners/tapping_wood_tables.cpp
          <OUT>/tests/unit/fasteners/tapping_wood_printed.h
  OUTPUTS src/fasteners/tapping_wood_tables.cpp tests/unit/fasteners/tapping_wood_printed.h)
torvin_table_check(NAME bolts
  COMMAND tools/tables/bolts_tables.py <DATA>/fasteners <OUT>/src/fasteners/bolts_tables.cpp
          <OUT>/tests/unit/fasteners/bolts_printed_rows.h
  OUTPUTS src/fasteners/bolts_tables.cpp tests/unit/fasteners/bolts_printed_rows.h)
torvin_table_check(NAME nuts_washers
  COMMAND tools/tables/nuts_washers_tables.py <DATA>/fasteners <OUT>/src/fasteners/nuts_tables.cpp
          <OUT>/src/fasteners/washers_tables.cpp <OUT>/tests/unit/fasteners/nuts_washers_printed_rows.h
  OUTPUTS src/fasteners/nuts_tables.cpp src/fasteners/washers_tables.cpp tests/unit/fasteners/nuts_washers_printed_rows.h)
torvin_table_check(NAME screws_studs
  COMMAND tools/tables/screws_studs_tables.py <DATA>/fasteners <OUT>/src/fasteners/screw_tables.cpp
          <OUT>/src/fasteners/stud_tables.cpp <OUT>/tests/unit/fasteners/screws_printed_rows.h
  OUTPUTS src/fasteners/screw_tables.cpp src/fasteners/stud_tables.cpp tests/unit/fasteners/screws_printed_rows.h)
torvin_table_check(NAME forgings
  COMMAND tools/tables/forging_tables.py <DATA>/blanks <OUT>/src/blanks/forging_tables.inc
  OUTPUTS src/blanks/forging_tables.inc)
torvin_table_check(NAME gas_cutting
  COMMAND tools/tables/gas_cutting_tables.py <DATA>/blanks <OUT>/src/blanks/gas_cutting_tables.inc
  OUTPUTS src/blanks/gas_cutting_tables.inc)
torvin_table_check(NAME normal_tapers
  COMMAND tools/tables/tapers_table.py <DATA>/blanks/normal_tapers.csv <OUT>/src/blanks/tapers_table.cpp
          <OUT>/tests/unit/blanks/tapers_expected.h
  OUTPUTS src/blanks/tapers_table.cpp tests/unit/blanks/tapers_expected.h)
torvin_table_check(NAME mass_window_materials
  COMMAND tools/tables/materials59.py <DATA>/materials/mass_window_materials.csv <OUT>/src/shell/shared/materials59.h
  OUTPUTS src/shell/shared/materials59.h)
torvin_table_check(NAME materials
  COMMAND tools/tables/materials_tables.py <DATA>/materials <OUT>/src/materials
  OUTPUTS src/materials/densities_data.cpp src/materials/steels_data.cpp src/materials/hardness_data.cpp)
torvin_table_check(NAME brazed_tips
  COMMAND tools/tables/tips_catalogue.py <DATA>/materials <OUT>/src/materials/tips_data.cpp
  OUTPUTS src/materials/tips_data.cpp)
torvin_table_check(NAME exact_numbers_expected
  COMMAND tools/tables/exact_numbers_expected.py <OUT>/tests/unit/kit/exact_numbers_expected.h
  OUTPUTS tests/unit/kit/exact_numbers_expected.h)
# End of the fastener, blank and material tables.

# The tables of the sections, geometry, pipes, threads, tolerances and
# welding windows, each from its data files named by what they hold.
torvin_table_check(NAME bent_angles
  COMMAND tools/tables/bent_angle_lists.py <DATA>/sections/bent_angle_sizes.json <OUT>/src/sections/bent_angles_data.cpp
  OUTPUTS src/sections/bent_angles_data.cpp)
torvin_table_check(NAME bent_channels
  COMMAND tools/tables/bent_channel_lists.py <DATA>/sections/bent_channel_sizes.json
          <OUT>/src/sections/bent_channels_data.cpp
  OUTPUTS src/sections/bent_channels_data.cpp)
torvin_table_check(NAME designation_example
  COMMAND tools/tables/designation_example.py <DATA>/sections/designation <OUT>/src/sections/designation_example_data.cpp
  OUTPUTS src/sections/designation_example_data.cpp)
torvin_table_check(NAME body_of_rotation_tapers
  COMMAND tools/tables/body_of_rotation_tapers.py <DATA>/geometry/body_of_rotation_tapers.csv
          <OUT>/src/geometry/body_of_rotation_tapers.cpp
  OUTPUTS src/geometry/body_of_rotation_tapers.cpp)
torvin_table_check(NAME copper_pipes
  COMMAND tools/tables/copper_pipes_tables.py <DATA>/pipes/copper_pipes_gost_617-90.json
          <DATA>/pipes/copper_pipe_walls_gost_617-90.csv <OUT>/src/pipes/copper_pipes_data.cpp
  OUTPUTS src/pipes/copper_pipes_data.cpp)
torvin_table_check(NAME form_tolerances
  COMMAND tools/tables/form_tolerance_tables.py <DATA>/tolerances/form_and_position <OUT>/src/tolerances
          <OUT>/tests/unit/tolerances
  OUTPUTS src/tolerances/form_tolerance_tables.cpp tests/unit/tolerances/form_tolerance_printed.h)
torvin_table_check(NAME runouts
  COMMAND tools/tables/runout_tables.py <DATA>/threads/runouts <OUT>/src/threads/runout_tables.cpp
  OUTPUTS src/threads/runout_tables.cpp)
torvin_table_check(NAME solids
  COMMAND tools/tables/solids_tables.py <DATA>/geometry/solids <OUT>/src/geometry/solids_tables.cpp
  OUTPUTS src/geometry/solids_tables.cpp)
torvin_table_check(NAME regular_polygon_captions
  COMMAND tools/tables/figure_captions_polygons.py <DATA>/geometry/regular_polygon_captions.json
          <OUT>/src/geometry/figure_captions_polygons_data.cpp
  OUTPUTS src/geometry/figure_captions_polygons_data.cpp)
torvin_table_check(NAME pipe_threads
  COMMAND tools/tables/pipe_thread_tables.py <DATA>/threads/pipe_and_inch <OUT>/src/threads/pipe_tables.cpp
  OUTPUTS src/threads/pipe_tables.cpp)
torvin_table_check(NAME tolerances
  COMMAND tools/tables/tolerance_tables.py <DATA>/tolerances <OUT>/src/tolerances
  OUTPUTS src/tolerances/fits_tables.cpp src/tolerances/angle_tables.cpp src/tolerances/roughness_tables.cpp
          src/tolerances/roughness_by_machining_tables.cpp)
torvin_table_check(NAME steel_pipes
  COMMAND tools/tables/steel_pipes_tables.py <DATA>/pipes/round_steel_pipes.json <DATA>/pipes/profile_steel_pipes.json
          <OUT>/src/pipes
  OUTPUTS src/pipes/round_pipes_data.cpp src/pipes/profile_pipes_data.cpp)
torvin_table_check(NAME standard_pipes
  COMMAND tools/tables/standard_pipes_tables.py <DATA>/pipes <OUT>/src/pipes/standard_pipes_data.cpp
  OUTPUTS src/pipes/standard_pipes_data.cpp)
torvin_table_check(NAME threads
  COMMAND tools/tables/thread_tables.py <DATA>/threads <OUT>/src/threads/thread_tables.cpp
  OUTPUTS src/threads/thread_tables.cpp)
torvin_table_check(NAME welding
  COMMAND tools/tables/welding_tables.py <DATA>/welding <OUT>/src/welding
  OUTPUTS src/welding/consumables_data.cpp src/welding/pipe_diameters_data.cpp src/welding/norms_data.cpp
          src/welding/references_data.cpp)
torvin_table_check(NAME figure_captions_20_41
  COMMAND tools/tables/figure_captions_20_41.py <DATA>/geometry/figure_captions_20_41.json
          <DATA>/geometry/figure_messages_20_41.csv <OUT>/src/geometry/figure_captions_20_41_data.cpp
          <OUT>/src/geometry/figure_messages_20_41.h
  OUTPUTS src/geometry/figure_captions_20_41_data.cpp src/geometry/figure_messages_20_41.h)
torvin_table_check(NAME plane_figures
  COMMAND tools/tables/figure_tables.py <DATA>/geometry <OUT>/src/geometry/figure_table_data.cpp
          <OUT>/src/geometry/figure_captions_0_9_data.cpp <OUT>/src/geometry/figure_messages.h
  OUTPUTS src/geometry/figure_table_data.cpp src/geometry/figure_captions_0_9_data.cpp src/geometry/figure_messages.h)

# The check itself: on a copy of the data with one figure of the hole
# deviations changed, it fails naming the generator, and passes once the
# copy's table is regenerated.
add_test(NAME tables-a-changed-value-fails
         COMMAND ${CMAKE_COMMAND} -DCHECK=${TABLE_CHECKS}/hole_deviations.cmake -DSOURCE=${PROJECT_SOURCE_DIR}
                 -DSCRATCH=${TABLE_CHECKS}/changed-value -P ${CMAKE_CURRENT_LIST_DIR}/changed_value.cmake)
set_tests_properties(tables-a-changed-value-fails PROPERTIES LABELS tables)

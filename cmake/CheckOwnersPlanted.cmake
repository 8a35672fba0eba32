# Shows that the owners check fails on a bypass: runs CheckOwners.cmake on a small tree below
# WORK_DIR that holds the README's owner rows and, in turn, a clean set of files (the owners'
# own uses and comments naming the constructs), a planted bypass of each row, the same bypass
# with an allowed use that covers it, and an allowed use that matches nothing.
# Arguments: SOURCE (the checkout), WORK_DIR (emptied first).
cmake_minimum_required(VERSION 3.16)

# one line per row that uses what only the row's owner may use
set(plant_refused-input "\tedit->setStyleSheet(\"QLineEdit { background-color: #ff7777 }\");")
set(plant_numbers "\tconst double value = edit->text().toDouble();")
set(plant_commands "\twindow->onSaveProject();")
set(plant_input-files "\tstd::ifstream in(userFileName);")
set(plant_value-ranges "\tm_ui->lineEditRho->setup(1.00000001, 100000, tr(\"Density\"), true, true);")
set(plant_file-writing "\tstd::ofstream out(resultFileName);")
set(plant_file-numbers "\tstd::istringstream(line) >> value;")
set(plant_user-databases "\tdb.reload();")

set(planted_file src/widgets/PlantedBypass.cpp)
set(planted_line 3)

file(STRINGS ${SOURCE}/README.md lines ENCODING UTF-8)
set(in_owners OFF)
set(owner_table "")
set(keys "")
foreach(line IN LISTS lines)
  if(line MATCHES "^## Owners")
    set(in_owners ON)
  elseif(line MATCHES "^##")
    set(in_owners OFF)
  elseif(in_owners AND line MATCHES "^\\|")
    string(APPEND owner_table "${line}\n")
    if(line MATCHES "^\\| `([^`]+)` \\| `([^`]+)`")
      list(APPEND keys ${CMAKE_MATCH_1})
      set(owner_of_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
    endif()
  endif()
endforeach()
if(NOT keys)
  message(FATAL_ERROR "no owner rows found in the README")
endif()

file(REMOVE_RECURSE ${WORK_DIR})

# the README of the tree: the owner rows, then the allowed uses given
function(write_readme allowed)
  file(WRITE ${WORK_DIR}/README.md
    "# Planted\n\n## Owners\n\n${owner_table}\n### Allowed uses\n\n| row | file | construct | reason |\n|---|---|---|---|\n${allowed}\n## Next\n")
endfunction()

# runs the check; expect: PASS or FAIL; every text of wanted must be in its output
function(expect what expect wanted)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK_DIR} -DMAP=${WORK_DIR}/README.md
                          -DWORK_DIR=${WORK_DIR} -P ${SOURCE}/cmake/CheckOwners.cmake
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(out "${out}${err}")
  if(expect STREQUAL PASS AND NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}: the check failed where it should pass:\n${out}")
  elseif(expect STREQUAL FAIL AND rc EQUAL 0)
    message(FATAL_ERROR "${what}: the check passed where it should fail:\n${out}")
  endif()
  foreach(w IN LISTS wanted)
    string(FIND "${out}" "${w}" pos)
    if(pos LESS 0)
      message(FATAL_ERROR "${what}: the output lacks \"${w}\":\n${out}")
    endif()
  endforeach()
  message(STATUS "${what}: ${expect} as expected")
endfunction()

# clean: each owner uses its constructs, another file names them in comments only
set(comments "")
foreach(key IN LISTS keys)
  if(NOT DEFINED plant_${key})
    message(FATAL_ERROR "the owner row `${key}` has no planted bypass in ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  set(owner ${owner_of_${key}})
  string(REPLACE "*" "cpp" owner "${owner}")
  if(owner MATCHES "/$")
    string(APPEND owner "Owner.cpp")
  endif()
  file(APPEND ${WORK_DIR}/${owner} "// the owner\n${plant_${key}}\n")
  string(STRIP "${plant_${key}}" p)
  string(APPEND comments "// ${p}\n\t/* ${p}\n\t * ${p} */\n\tint x = 0; // ${p}\n/*! A block:\n\t${p}\n*/\n")
endforeach()
file(WRITE ${WORK_DIR}/src/widgets/Comments.cpp "${comments}")
write_readme("")
expect("clean tree" PASS "")

foreach(key IN LISTS keys)
  # a "/*" in a string opens no comment
  file(WRITE ${WORK_DIR}/${planted_file} "#include <QLineEdit>\nconst char * const pattern = \"*.cpp /* x\";\n${plant_${key}}\n")
  write_readme("")
  expect("planted bypass of `${key}`" FAIL "${planted_file}:${planted_line}: row `${key}`")
  write_readme("| `${key}` | `src/widgets/Planted*.cpp` | | planted |\n")
  expect("planted bypass of `${key}`, allowed" PASS "")
  file(REMOVE ${WORK_DIR}/${planted_file})
endforeach()

list(GET keys 0 key)
write_readme("| `${key}` | `src/widgets/Gone.cpp` | | removed since |\n")
expect("allowed use that matches nothing" FAIL "src/widgets/Gone.cpp")

# A surface towards a zone of fixed temperature whose temperatures come from a series file beside
# the project (tab-separated as a spreadsheet writes it, or CCD). A run with a number that is no
# number in C notation ("20,5", "35abc", "0x10", a time "1,5") stops with the file, line and column
# instead of running another temperature; a named pipe or a link to /dev/zero as the series file
# is refused at once instead of waiting for a writer or reading without end.
#   -DTOOL=<caldoryne-cli> -DPROJECT=<a short project with an inside wall> -DWORKDIR=<dir>
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
file(READ "${PROJECT}" project)
string(FIND "${project}" "<type>Inside</type>" at)
if(at LESS 0)
  message(FATAL_ERROR "${PROJECT} has no inside wall")
endif()

set(failed FALSE)
set(case 0)
# name: series file name; content: its content ("" for a special file made by kind); kind: file,
# pipe or zero; rc: expected exit code; expected: regular expression over stdout and stderr
function(run_case name content kind rc expected)
  math(EXPR n "${case} + 1")
  set(case ${n} PARENT_SCOPE)
  set(dir "${WORKDIR}/case${n}")
  file(MAKE_DIRECTORY "${dir}")
  string(REPLACE "<type>Inside</type>" "<type>FixedTemperature</type><zoneTCCD>${name}</zoneTCCD>" edited "${project}")
  file(WRITE "${dir}/Zone.rmxml" "${edited}")
  if(kind STREQUAL "pipe")
    execute_process(COMMAND mkfifo "${dir}/${name}" RESULT_VARIABLE made)
    if(NOT made EQUAL 0)
      message(FATAL_ERROR "mkfifo failed")
    endif()
  elseif(kind STREQUAL "zero")
    file(CREATE_LINK /dev/zero "${dir}/${name}" SYMBOLIC)
  else()
    file(WRITE "${dir}/${name}" "${content}")
  endif()
  # the bound catches a hang; it is no measure of speed
  execute_process(COMMAND "${TOOL}" "--user-db=${dir}/userdb" run "${dir}/Zone.rmxml" "--output=${dir}/out"
    TIMEOUT 300 RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT "${got}" STREQUAL "${rc}" OR NOT "${out}${err}" MATCHES "${expected}")
    message("case ${n} (${name}, ${kind}): exit ${got}, expected ${rc} and '${expected}':\n${out}${err}")
    set(failed TRUE PARENT_SCOPE)
  endif()
endfunction()

set(TAB "\t")
set(caption "Time [h]${TAB}Zone temperature [C]\n")
# the series as the program takes it
run_case(zone.tsv "${caption}1${TAB}20\n4000${TAB}22\n8760${TAB}20\n" file 0 ".")
run_case(zone.ccd "TEMPER C\n0 01:00:00 20\n182 12:00:00 22\n364 23:00:00 20\n" file 0 ".")
# numbers a spreadsheet or a hand writes, each refused with its place
run_case(zone.tsv "${caption}1${TAB}20,5\n8760${TAB}20\n" file 1
  "zone.tsv': Invalid value '20,5' in line 2, column 3, must be a number")
run_case(zone.tsv "${caption}1${TAB}20\n4000${TAB}35abc\n8760${TAB}20\n" file 1
  "zone.tsv': Invalid value '35abc' in line 3, column 6, must be a number")
run_case(zone.tsv "${caption}1${TAB}0x10\n8760${TAB}20\n" file 1
  "zone.tsv': Invalid value '0x10' in line 2, column 3, must be a number")
run_case(zone.tsv "${caption}1,5${TAB}20\n8760${TAB}20\n" file 1
  "zone.tsv': Invalid value '1,5' in line 2, column 1, must be a number")
run_case(zone.ccd "TEMPER C\n0 01:00:00 20,5\n364 23:00:00 20\n" file 1
  "zone.ccd': Invalid value '20,5' in line 2, column 12, must be a number")
run_case(zone.ccd "TEMPER C\n0 01:00:00 20\n182 1.5:00:00 35abc\n364 23:00:00 20\n" file 1
  "zone.ccd': Invalid value '1.5' in line 3, column 5, must be a whole number")
# special files as series file
foreach(name zone.tsv zone.ccd)
  run_case(${name} "" pipe 1 "${name}' is a named pipe, not a regular file")
  run_case(${name} "" zero 1 "${name}' is a device, not a regular file")
endforeach()

if(failed)
  message(FATAL_ERROR "zone temperature series")
endif()

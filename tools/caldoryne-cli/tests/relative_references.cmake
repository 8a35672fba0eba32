# The inside walls of a project name their zone series by a relative name that climbs folders,
# holds "." or blanks and non-ASCII letters; the project lies three folders deep, and is also
# reached through a linked folder. Through one door of the command line each name reads the file
# the system opens for the name as written from the project's folder: where that file holds a
# series the run refuses (500 C), the door names it; where it holds 60 C, the door takes it (the
# run's room follows the hot neighbours far above the 20.6 C it reaches beside the constant
# 12 C; a copy the round trip wrote into another folder tree reads the same file).
#   -DTOOL=<caldoryne-cli> -DPROJECT=<a short project with inside walls> -DDOOR=check|run|roundtrip|export-zone
cmake_minimum_required(VERSION 3.16)
execute_process(COMMAND mktemp -d -t caldoryne-references.XXXXXX OUTPUT_VARIABLE root
  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE made)
if(NOT made EQUAL 0 OR NOT IS_DIRECTORY "${root}")
  message(FATAL_ERROR "no temporary folder")
endif()
file(REAL_PATH "${root}" root)
file(READ "${PROJECT}" project)
if(NOT project MATCHES "<type>Inside</type>")
  message(FATAL_ERROR "${PROJECT} has no inside wall")
endif()
file(MAKE_DIRECTORY "${root}/t/p/q" "${root}/l" "${root}/other/tree/deep")
file(CREATE_LINK "../t/p/q" "${root}/l/link" SYMBOLIC)

set(TAB "\t")
set(failed FALSE)
set(case 0)

# Writes content into the file the system opens for name from folder; each folder the name
# passes through is made as the system walks it (the shell, past any folding by text).
function(write_by_name folder name content)
  string(REPLACE "/" ";" parts "${name}")
  list(LENGTH parts n)
  math(EXPR last "${n} - 1")
  set(path "${folder}")
  set(i 0)
  foreach(part IN LISTS parts)
    set(path "${path}/${part}")
    if(i LESS last AND NOT part STREQUAL "." AND NOT part STREQUAL "..")
      execute_process(COMMAND mkdir -p "${path}")
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
  execute_process(COMMAND sh -c "printf '%s' \"$2\" > \"$1\"" sh "${path}" "${content}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot write '${path}'")
  endif()
endfunction()

function(tool)
  execute_process(COMMAND "${TOOL}" "--user-db=${root}/userdb" ${ARGN}
    TIMEOUT 300 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(rc "${rc}" PARENT_SCOPE)
  set(out "${out}${err}" PARENT_SCOPE)
endfunction()

# folder: where the project lies (as the command line names it); name: the series' name in it
function(run_case folder name)
  math(EXPR n "${case} + 1")
  set(case ${n} PARENT_SCOPE)
  string(REPLACE "<type>Inside</type>" "<type>FixedTemperature</type><zoneTCCD>${name}</zoneTCCD>" edited "${project}")
  set(file "${folder}/zone${n}.rmxml")
  file(WRITE "${file}" "${edited}")
  if(name MATCHES "\\.tsv$")
    set(hot "Time [h]${TAB}Zone temperature [C]\n1${TAB}60\n8760${TAB}60\n")
    set(refused "Time [h]${TAB}Zone temperature [C]\n1${TAB}500\n8760${TAB}60\n")
  else()
    set(hot "TEMPER C\n0 01:00:00 60\n364 23:00:00 60\n")
    set(refused "TEMPER C\n0 01:00:00 500\n364 23:00:00 60\n")
  endif()
  set(what "case ${n}, ${DOOR} of '${file}' naming '${name}'")

  foreach(kind refused hot)
    write_by_name("${folder}" "${name}" "${${kind}}")
    if(DOOR STREQUAL "check")
      tool(check "${file}")
      set(ok FALSE)
      if(kind STREQUAL "refused" AND rc EQUAL 1 AND out MATCHES "is 500 but must be between -100 and 200")
        set(ok TRUE)
      elseif(kind STREQUAL "hot" AND rc EQUAL 0 AND out MATCHES "Result: OK")
        set(ok TRUE)
      endif()
    elseif(DOOR STREQUAL "run")
      tool(run "${file}" "--output=${root}/runs/${n}" --no-results)
      set(ok FALSE)
      if(kind STREQUAL "refused" AND rc EQUAL 1 AND out MATCHES "is 500 but must be between -100 and 200")
        set(ok TRUE)
      elseif(kind STREQUAL "hot" AND rc EQUAL 0
             AND out MATCHES "Operative temperature +[0-9.]+ \\.\\. ([0-9]+)\\.[0-9]+ C" AND CMAKE_MATCH_1 GREATER_EQUAL 28)
        set(ok TRUE)
      endif()
    elseif(DOOR STREQUAL "roundtrip")
      set(copy "${root}/other/tree/deep/copy${n}.rmxml")
      tool(roundtrip "${file}" "${copy}")
      set(written "${out}")
      file(READ "${copy}" copied)
      tool(check "${copy}")
      set(ok FALSE)
      if(NOT copied MATCHES "<zoneTCCD>[^<]+</zoneTCCD>")
        set(out "the copy names no series:\n${written}")
      elseif(NOT written MATCHES "Project written" OR NOT written MATCHES "\n  '[^']+' -> '[^']+'")
        set(out "the copy's names are not told:\n${written}")
      elseif(kind STREQUAL "refused" AND rc EQUAL 1 AND out MATCHES "is 500 but must be between -100 and 200")
        set(ok TRUE)
      elseif(kind STREQUAL "hot" AND rc EQUAL 0 AND out MATCHES "Result: OK")
        set(ok TRUE)
      endif()
    elseif(DOOR STREQUAL "export-zone")
      tool(export-zone "${file}" "${root}/zone${n}${kind}")
      set(ok FALSE)
      if(kind STREQUAL "refused" AND NOT rc EQUAL 0 AND out MATCHES "is 500 but must be between -100 and 200"
         AND NOT EXISTS "${root}/zone${n}${kind}/zone${n}.xml")
        set(ok TRUE)
      elseif(kind STREQUAL "hot" AND rc EQUAL 0 AND EXISTS "${root}/zone${n}${kind}/zone${n}.xml")
        set(ok TRUE)
      endif()
    else()
      message(FATAL_ERROR "unknown door '${DOOR}'")
    endif()
    if(NOT ok)
      message("${what}, the file the system opens holding the ${kind} series: exit ${rc}\n${out}")
      set(failed TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

set(names
  "../../x.ccd"
  "../../../x.ccd"
  "./../x.ccd"
  "a/../../x.ccd"
  "x/./y.ccd"
  "../../zone series/zt data.ccd"
  "./../Außen/Zonentemperatur ä.ccd"
  "Über/./../../../Grüße/zt.ccd"
  "../zone series/zt.tsv")
foreach(folder "${root}/t/p/q" "${root}/l/link")
  foreach(name IN LISTS names)
    run_case("${folder}" "${name}")
  endforeach()
endforeach()

# A ".." after a linked or a missing folder: the name folded by text ("x.ccd" beside the project)
# and the file the system opens for the name as written (beside the link's target, or none) are
# two files, both holding a series the run takes. Every door that reads the series refuses the
# name, in the editor's words, rather than read the other file.
if(NOT DOOR STREQUAL "roundtrip")
  set(folder "${root}/t/p/q")
  file(CREATE_LINK "${root}/other/tree/deep" "${folder}/lnk" SYMBOLIC)
  foreach(name "lnk/../x.ccd" "missing/../y.ccd")
    math(EXPR n "${case} + 1")
    set(case ${n})
    string(REPLACE "<type>Inside</type>" "<type>FixedTemperature</type><zoneTCCD>${name}</zoneTCCD>" edited "${project}")
    set(file "${folder}/zone${n}.rmxml")
    file(WRITE "${file}" "${edited}")
    set(hot "TEMPER C\n0 01:00:00 60\n364 23:00:00 60\n")
    file(WRITE "${folder}/x.ccd" "${hot}")
    file(WRITE "${folder}/y.ccd" "${hot}")
    file(WRITE "${root}/other/tree/x.ccd" "${hot}")
    if(DOOR STREQUAL "check")
      tool(check "${file}")
    elseif(DOOR STREQUAL "run")
      tool(run "${file}" "--output=${root}/runs/${n}" --no-results)
    else()
      tool(export-zone "${file}" "${root}/zone${n}")
    endif()
    if(rc EQUAL 0 OR NOT out MATCHES "Zone temperature file '${name}' cannot be read as written: its '\\.\\.' follows a linked or missing folder")
      message("case ${n}, ${DOOR} of '${file}' naming '${name}' after a linked or missing folder: exit ${rc}\n${out}")
      set(failed TRUE)
    endif()
  endforeach()
endif()

file(REMOVE_RECURSE "${root}")
if(failed)
  message(FATAL_ERROR "relative references through ${DOOR}")
endif()

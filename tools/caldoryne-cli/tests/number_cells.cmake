# Numbers of files that are no numbers in C notation are refused with the file and their place,
# never read as a part of them: a decimal comma ("20,5" is no 20), text after the digits ("35abc"
# is no 35), hexadecimal ("0x10" is no 0 nor 16) and a magnitude beyond double ("1e999").
# Each cell goes into each place of the files the tool reads: a climate file of the user database
# (EPW temperature, WAC temperature, WAC header count, WAC time) for `run`, the project for
# `check` and `run`. Every call must end with exit 1 and the refusal, no crash, no run.
#   -DTOOL=<caldoryne-cli> -DPROJECT=<project naming a climate file> -DEPW=<EPW file> -DWORKDIR=<dir>
cmake_minimum_required(VERSION 3.16)
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
file(READ "${PROJECT}" project)
# the EPW file around the dry-bulb temperature (field 7) of its first data line (the line
# after "DATA PERIODS"): epw_before and epw_after
file(READ "${EPW}" epw_text)
string(FIND "${epw_text}" "\nDATA PERIODS" pos)
string(SUBSTRING "${epw_text}" ${pos} 4000 rest)
string(REGEX MATCH "^\nDATA PERIODS[^\n]*\n([^,\n]*,)([^,\n]*,)([^,\n]*,)([^,\n]*,)([^,\n]*,)([^,\n]*,)" lead "${rest}")
string(LENGTH "${lead}" lead_length)
string(SUBSTRING "${rest}" ${lead_length} 100 value)
string(REGEX MATCH "^[^,\n]*" value "${value}")
string(LENGTH "${value}" value_length)
math(EXPR value_end "${lead_length} + ${value_length}")
math(EXPR before_end "${pos} + ${lead_length}")
math(EXPR after_start "${pos} + ${value_end}")
string(SUBSTRING "${epw_text}" 0 ${before_end} epw_before)
string(SUBSTRING "${epw_text}" ${after_start} -1 epw_after)
set(epw_text "")
set(failures "")

include(${CMAKE_CURRENT_LIST_DIR}/project_edits.cmake)

# a project of the case's folder that names the climate file (empty: the project's own)
function(write_project dir climate text)
  set(p "${project}")
  if(climate)
    string(REGEX REPLACE "<ClimateLocation>[^<]*</ClimateLocation>" "<ClimateLocation>${climate}</ClimateLocation>" p "${p}")
  endif()
  if(text)
    string(REPLACE "<Area>20</Area>" "<Area>${text}</Area>" p "${p}")
  endif()
  file(WRITE "${dir}/project.rmxml" "${p}")
endfunction()

# the EPW file, the first dry-bulb temperature replaced
function(write_epw file cell)
  file(WRITE "${file}" "${epw_before}${cell}${epw_after}")
endfunction()

# a WAC file of two hours; count, time and temperature of the first data line as given
function(write_wac file count time temperature)
  file(WRITE "${file}" "WAC\n${count}\nPotsdam\nplanted\n13.07\n52.38\n81\n1\n1\n2\n5\n"
    "TIME\tTA\tHREL\tISDH\tISD\n${time}\t${temperature}\t0.8\t0\t0\n2011-01-01 02:00\t1\t0.8\t0\t0\n")
endfunction()

function(expect what cmd out rc pattern)
  if(NOT rc EQUAL 1 OR NOT out MATCHES "${pattern}")
    list(APPEND failures "${what}, ${cmd}: exit ${rc}, expected 1 and \"${pattern}\" in:\n${out}")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
endfunction()

set(cells "20,5" "35abc" "0x10" "1e999")
set(n 0)
foreach(cell IN LISTS cells)
  math(EXPR n "${n} + 1")
  string(REGEX REPLACE "([.+*?^$()])" "\\\\\\1" quoted "${cell}")
  # place, climate file name, its refusal
  set(places epw wac_value wac_count wac_time)
  foreach(place IN LISTS places)
    set(dir "${WORKDIR}/${n}_${place}")
    set(climate_dir "${dir}/userdb/DB_climate")
    file(MAKE_DIRECTORY "${climate_dir}")
    if(place STREQUAL "epw")
      set(climate "planted.epw")
      write_epw("${climate_dir}/${climate}" "${cell}")
      set(pattern "Invalid value '${quoted}' in field 7 of data line #1 \\(line #9\\)")
      if(cell MATCHES ",")
        # the comma parts fields here: the line's values move one field on, and one is refused
        set(pattern "in field [0-9]+ of data line #1 \\(line #9\\)")
      endif()
    elseif(place STREQUAL "wac_value")
      set(climate "planted.wac")
      write_wac("${climate_dir}/${climate}" 10 "2011-01-01 01:00" "${cell}")
      set(pattern "Invalid value '${quoted}' in column 2 of data line #1 \\(total line #13\\), must be a number")
    elseif(place STREQUAL "wac_count")
      set(climate "planted.wac")
      write_wac("${climate_dir}/${climate}" "${cell}" "2011-01-01 01:00" 1)
      set(pattern "Invalid number of header lines '${quoted}' in line 2, must be a whole number")
    else()
      set(climate "planted.wac")
      write_wac("${climate_dir}/${climate}" 10 "2011-01-01 ${cell}:00" 1)
      set(pattern "Error parsing date/time entry '2011-01-01 ${quoted}:00' in column 1 of data line #1 \\(total line #13\\)")
    endif()
    write_project("${dir}" "${climate}" "")
    run_tool(out rc --user-db=${dir}/userdb run "${dir}/project.rmxml" --output=${dir}/run --no-results)
    expect("'${cell}' in ${place}" run "${out}" "${rc}" "${pattern}.*Error reading file '[^']*${climate}'")
  endforeach()

  # the project's own number, read by check and run alike
  set(dir "${WORKDIR}/${n}_project")
  write_project("${dir}" "" "${cell}")
  foreach(cmd check run)
    run_tool(out rc --user-db=${dir}/userdb ${cmd} "${dir}/project.rmxml" --output=${dir}/run --no-results)
    expect("'${cell}' as floor area" ${cmd} "${out}" "${rc}"
      "project.rmxml' \\(line [0-9]+, column [0-9]+\\): Invalid value for element 'Area', must be a finite number")
  endforeach()
endforeach()

if(failures)
  string(REPLACE ";" "\n\n" text "${failures}")
  message(FATAL_ERROR "${text}")
endif()

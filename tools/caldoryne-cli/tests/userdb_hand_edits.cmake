# A user database file edited by hand so that it holds an entry the reader does not take (an
# element of a typo, another list's entry or root, a newer version's list, an entry without id):
# `check` tells it as it tells a file cut short, with the file, the line and the copy kept, and
# ends with the same exit status; the copy holds the entry.
#   -DTOOL=<caldoryne-cli> -DPROJECT=<a project of built-in items> -DWORKDIR=<dir>
file(REMOVE_RECURSE "${WORKDIR}")
set(head "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")
set(material "  <Material id=\"10001\" category=\"2\" name=\"Loam plaster\" lambda=\"0.8\" rho=\"1600\" cT=\"1000\"/>\n")
# name;file;line;told;kept;content
set(cases
  "cut|db_materials.xml|3|Premature end of document|Loam plaster|${head}<MaterialList>\n  <Material id=\"10001\" category=\"2\" name=\"Loam plaster\""
  "unknown_element|db_materials.xml|4|the element 'Materal' is no Material entry|Typo|${head}<MaterialList>\n${material}  <Materal id=\"10002\" name=\"Typo\" lambda=\"0.5\" rho=\"1000\" cT=\"900\"/>\n</MaterialList>\n"
  "entry_of_another_list|db_shadingTypes.xml|4|the element 'WindowType' is no ShadingType entry|Pasted window|${head}<ShadingTypeList>\n  <ShadingType id=\"10001\" name=\"Blind\" z=\"0.3\"/>\n  <WindowType id=\"10002\" name=\"Pasted window\" f=\"0.7\" g=\"0.6\" U=\"1.1\"/>\n</ShadingTypeList>\n"
  "foreign_root|db_windows.xml|2|the element 'ShadingTypeList' is no WindowType entry|Awning|${head}<ShadingTypeList>\n  <ShadingType id=\"10002\" name=\"Awning\" z=\"0.2\"/>\n</ShadingTypeList>\n"
  "newer_version|db_windows.xml|2|the list element 'WindowList' has attributes|Glazings|${head}<WindowList version=\"4.0\">\n  <WindowType id=\"10001\" name=\"Double\" f=\"0.7\" g=\"0.6\" U=\"1.1\"/>\n  <WindowTypeGroup id=\"10005\" name=\"Glazings\"/>\n</WindowList>\n"
  "entry_without_id|db_shadingTypes.xml|3|an entry has no valid id|Without id|${head}<ShadingTypeList>\n  <ShadingType name=\"Without id\" z=\"0.4\"/>\n</ShadingTypeList>\n")
set(failed FALSE)
set(cutRc "")
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 name)
  list(GET parts 1 file)
  list(GET parts 2 line)
  list(GET parts 3 told)
  list(GET parts 4 kept)
  list(GET parts 5 content)
  set(userdb "${WORKDIR}/${name}")
  file(MAKE_DIRECTORY "${userdb}")
  file(WRITE "${userdb}/${file}" "${content}")
  execute_process(COMMAND "${TOOL}" "--user-db=${userdb}" check "${PROJECT}"
    TIMEOUT 120 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(all "${out}${err}")
  if(name STREQUAL "cut")
    set(cutRc "${rc}")
  elseif(NOT "${rc}" STREQUAL "${cutRc}")
    message("${name}: exit ${rc}, a cut file gives ${cutRc}")
    set(failed TRUE)
  endif()
  string(FIND "${all}" "Error reading database file '${userdb}/${file}' at line ${line}: ${told}" at)
  if(at EQUAL -1)
    message("${name}: not told with its line ${line} ('${told}'):\n${all}")
    set(failed TRUE)
  endif()
  string(FIND "${all}" "Database file '${userdb}/${file}' was not read completely, a copy is kept as '${userdb}/${file}.bak'" at)
  if(at EQUAL -1)
    message("${name}: the copy is not told:\n${all}")
    set(failed TRUE)
  endif()
  if(EXISTS "${userdb}/${file}.bak")
    file(READ "${userdb}/${file}.bak" copy)
    string(FIND "${copy}" "${kept}" at)
    if(at EQUAL -1)
      message("${name}: the copy lacks '${kept}'")
      set(failed TRUE)
    endif()
  else()
    message("${name}: no copy")
    set(failed TRUE)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "hand-edited user database files")
endif()

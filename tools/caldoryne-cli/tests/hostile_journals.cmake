# A project folder as it arrives from an archive or a shared folder, with journals of sets beside
# the project, in its results folder and in the user database folder that name the user's files
# in his home folder: a run and a check carry none of them out, tell each, and every file of the
# user stays as it was. check and roundtrip name the journal they leave beside the project.
#   -DTOOL=<caldoryne-cli> -DPROJECT=<project of a short run> -DWORKDIR=<dir>
file(REMOVE_RECURSE "${WORKDIR}")
set(docs "${WORKDIR}/home/Documents")
file(MAKE_DIRECTORY "${docs}" "${WORKDIR}/house/results" "${WORKDIR}/userdb")
configure_file("${PROJECT}" "${WORKDIR}/house.rmxml" COPYONLY)
set(users notes.txt thesis.tex budget.ods plan.txt)
foreach(f ${users})
  file(WRITE "${docs}/${f}" "the user's ${f}\n")
endforeach()
file(WRITE "${WORKDIR}/house/results/.brought.caldoryne-tmp" "brought by the archive\n")
# taking back a set deletes a file it made; completing one renames its written files in place
file(WRITE "${WORKDIR}/house/results/.states.tsv.k3j2q.caldoryne-set"
  "caldoryne-set 1\nfile\t${docs}/notes.txt\t\t${docs}/.notes.txt.x1.caldoryne-tmp\nrollback\n")
file(WRITE "${WORKDIR}/house/results/.fluxes.tsv.k3j2q.caldoryne-set"
  "caldoryne-set 1\nfile\t${docs}/thesis.tex\t\t${WORKDIR}/house/results/.brought.caldoryne-tmp\nfile\t${docs}/x\t\t${docs}/.x.y.caldoryne-tmp\n")
file(WRITE "${WORKDIR}/.house.rmxml.k3j2q.caldoryne-set"
  "caldoryne-set 1\nfile\t${docs}/budget.ods\t\t${docs}/.budget.ods.x1.caldoryne-tmp\nrollback\n")
file(WRITE "${WORKDIR}/userdb/.db_materials.xml.k3j2q.caldoryne-set"
  "caldoryne-set 1\nfile\t${docs}/plan.txt\t\t${docs}/.plan.txt.x1.caldoryne-tmp\nrollback\n")

set(failed FALSE)
foreach(command run check roundtrip)
  set(extra)
  if(command STREQUAL "roundtrip")
    set(extra "${WORKDIR}/house-copy.rmxml")
  endif()
  execute_process(COMMAND "${TOOL}" --user-db=${WORKDIR}/userdb ${command} "${WORKDIR}/house.rmxml" ${extra}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(all "${out}${err}")
  if(NOT rc EQUAL 0)
    message("${command}: exit ${rc}\n${all}")
    set(failed TRUE)
  endif()
  if(NOT all MATCHES "was not carried out: '[^']*/userdb/\\.db_materials\\.xml\\.k3j2q\\.caldoryne-set'")
    message("${command} does not name the journal in the user database folder\n${all}")
    set(failed TRUE)
  endif()
  if(command STREQUAL "run" AND (NOT all MATCHES "was not carried out: '[^']*/results/\\.states\\.tsv\\.k3j2q\\.caldoryne-set'"
                                 OR NOT all MATCHES "was not carried out: '[^']*/results/\\.fluxes\\.tsv\\.k3j2q\\.caldoryne-set'"))
    message("the run does not name the journals in its results folder\n${all}")
    set(failed TRUE)
  endif()
  if(NOT command STREQUAL "run" AND NOT all MATCHES "'[^']*/\\.house\\.rmxml\\.k3j2q\\.caldoryne-set' beside the project")
    message("${command} does not name the journal beside the project\n${all}")
    set(failed TRUE)
  endif()
  if(all MATCHES "made whole|was completed|was removed|was given back")
    message("${command} carried out a journal\n${all}")
    set(failed TRUE)
  endif()
  foreach(f ${users})
    if(NOT EXISTS "${docs}/${f}")
      message("${command} removed ${docs}/${f}")
      set(failed TRUE)
      continue()
    endif()
    file(READ "${docs}/${f}" content)
    if(NOT content STREQUAL "the user's ${f}\n")
      message("${command} replaced ${docs}/${f}")
      set(failed TRUE)
    endif()
  endforeach()
endforeach()
# the zone export into a folder holding such journals: it carries out no journal either
file(MAKE_DIRECTORY "${WORKDIR}/zone")
file(WRITE "${WORKDIR}/zone/.house.xml.k3j2q.caldoryne-set"
  "caldoryne-set 1\nfile\t${docs}/notes.txt\t\t${docs}/.notes.txt.x1.caldoryne-tmp\nrollback\n")
execute_process(COMMAND "${TOOL}" --user-db=${WORKDIR}/userdb export-zone "${WORKDIR}/house.rmxml" "${WORKDIR}/zone"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS "${WORKDIR}/zone/house.xml")
  message("export-zone: exit ${rc}\n${out}${err}")
  set(failed TRUE)
endif()
foreach(f ${users})
  if(NOT EXISTS "${docs}/${f}")
    message("export-zone removed ${docs}/${f}")
    set(failed TRUE)
  endif()
endforeach()

foreach(j zone/.house.xml.k3j2q.caldoryne-set house/results/.states.tsv.k3j2q.caldoryne-set house/results/.fluxes.tsv.k3j2q.caldoryne-set
          .house.rmxml.k3j2q.caldoryne-set userdb/.db_materials.xml.k3j2q.caldoryne-set)
  if(NOT EXISTS "${WORKDIR}/${j}")
    message("the journal ${j} was removed")
    set(failed TRUE)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "journals naming the user's files")
endif()

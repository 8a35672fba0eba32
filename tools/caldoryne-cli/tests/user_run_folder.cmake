# A folder of the user's named like the project ("house" beside "house.rmxml", with his files among
# a results and a log folder): the run fails, names the folder and his files, and writes nothing
# there. Once only names a run writes are left, the folder is the run's, and its mark keeps it so.
#   -DTOOL=<caldoryne-cli> -DPROJECT=<project of a short run> -DWORKDIR=<dir>
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}/house/results" "${WORKDIR}/house/log")
configure_file("${PROJECT}" "${WORKDIR}/house.rmxml" COPYONLY)
set(users results/states.tsv results/plan.pdf log/notes.txt offer.odt)
foreach(f ${users})
  file(WRITE "${WORKDIR}/house/${f}" "the user's ${f}\n")
endforeach()

set(failed FALSE)
execute_process(COMMAND "${TOOL}" --user-db=${WORKDIR}/userdb run "${WORKDIR}/house.rmxml"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(NOT rc EQUAL 1 OR NOT all MATCHES "The folder '[^']*/house', into which a run of this project writes its log and results, holds files that no run wrote:"
   OR NOT all MATCHES "    log/notes.txt" OR NOT all MATCHES "    offer.odt" OR NOT all MATCHES "    results/plan.pdf"
   OR all MATCHES "    results/states.tsv")
  message("run into the user's folder: exit ${rc}\n${all}")
  set(failed TRUE)
endif()
file(GLOB_RECURSE left RELATIVE "${WORKDIR}/house" LIST_DIRECTORIES false "${WORKDIR}/house/*")
list(SORT left)
if(NOT left STREQUAL "log/notes.txt;offer.odt;results/plan.pdf;results/states.tsv" OR EXISTS "${WORKDIR}/house/.caldoryne-run")
  message("the refused run wrote into the user's folder: ${left}")
  set(failed TRUE)
endif()
foreach(f ${users})
  file(READ "${WORKDIR}/house/${f}" content)
  if(NOT content STREQUAL "the user's ${f}\n")
    message("the refused run changed ${f}")
    set(failed TRUE)
  endif()
endforeach()

# only names a run writes are left: the run takes the folder and leaves its mark
file(REMOVE "${WORKDIR}/house/results/plan.pdf" "${WORKDIR}/house/log/notes.txt" "${WORKDIR}/house/offer.odt")
execute_process(COMMAND "${TOOL}" --user-db=${WORKDIR}/userdb run "${WORKDIR}/house.rmxml"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(WRITE "${WORKDIR}/house/notes.txt" "the user's notes\n")
execute_process(COMMAND "${TOOL}" --user-db=${WORKDIR}/userdb run "${WORKDIR}/house.rmxml"
  RESULT_VARIABLE rc2 OUTPUT_VARIABLE out2 ERROR_VARIABLE err2)
file(READ "${WORKDIR}/house/results/states.tsv" states LIMIT 20)
if(NOT rc EQUAL 0 OR NOT rc2 EQUAL 0 OR NOT EXISTS "${WORKDIR}/house/.caldoryne-run" OR NOT states MATCHES "^Time")
  message("runs into the run's folder: exit ${rc} and ${rc2}\n${out}${err}${out2}${err2}")
  set(failed TRUE)
endif()
if(failed)
  message(FATAL_ERROR "run into a folder of the user's")
endif()

# Two writers make the same new project file at one instant: the command line writes its file
# while another program makes one of the same name. The tool's rename is held back (strace delays
# the system call) until the other file is there: the tool leaves it as it is, says so and fails.
#   -DTOOL=<caldoryne-cli> -DPROJECT=<project to read> -DWORKDIR=<dir>
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
find_program(STRACE strace REQUIRED)
set(target "${WORKDIR}/p.rmxml")
set(other "the other program's project\n")
# arguments: folder, target, the tool's command line; the tool's temporary file shows that it
# found no file at the name and is about to rename: the other program writes during the five
# seconds the rename is held back (the file comes one second after the temporary file)
file(WRITE "${WORKDIR}/race.sh" [=[
dir=$1; target=$2; shift 2
# the leak check of a sanitizer build cannot run under a tracer
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
"$STRACE" -f -qq -o /dev/null -e trace=renameat2,link -e inject=renameat2:delay_enter=5000000 "$@" >"$dir/out" 2>&1 &
tool=$!
i=0
until ls -a "$dir" | grep -q '^\.p\.rmxml\..*\.caldoryne-tmp$'; do
  i=$((i + 1)); [ $i -gt 2000 ] && break; sleep 0.01
done
sleep 1
printf "the other program's project\n" >"$target"
wait $tool
]=])
foreach(command roundtrip defaults)
  file(REMOVE "${target}")
  if(command STREQUAL roundtrip)
    set(args roundtrip "${PROJECT}" "${target}")
  else()
    set(args defaults "${target}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env STRACE=${STRACE}
      sh "${WORKDIR}/race.sh" "${WORKDIR}" "${target}" "${TOOL}" --user-db=${WORKDIR}/userdb ${args}
    RESULT_VARIABLE rc)
  file(READ "${WORKDIR}/out" out)
  file(READ "${target}" content)
  file(GLOB left "${WORKDIR}/.p.rmxml.*")
  if(NOT rc EQUAL 1 OR NOT content STREQUAL "${other}" OR left
      OR NOT out MATCHES "Error writing project file '[^']*p.rmxml': '[^']*p.rmxml' was created by another program meanwhile and is left as it is")
    message(FATAL_ERROR "${command} while another program made the file: exit ${rc}, file now:\n${content}\n"
      "left behind: ${left}\n${out}")
  endif()
  message(STATUS "${command}: refused, the other file kept")
endforeach()

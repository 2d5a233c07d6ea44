# What the packaging checks share, sourced by each: a failed check is one
# line "FAIL: ..." and the checks go on, so that one run names every fault;
# finish ends with status 1 after any of them, else with the summary given.
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
finish() {
  [ $failures -eq 0 ] || exit 1
  echo "$*"
}
# Whether the word is one of the programs the build made (ludrak may be left out).
built() { [[ " ${programs[*]} " == *" $1 "* ]]; }

#!/usr/bin/env bash
# The suite installed into a temporary prefix as `make install` installs it:
# every program answers --version from there with the project's version;
# every manual page renders without a warning of man or groff, has the
# sections a user looks for and describes every option its program's --help
# names; the desktop entry is valid and starts an installed program; and the
# example of the documentation runs with the installed programs alone.
# usage: install_tree_test.sh BUILD_DIR VERSION PACKAGE PROGRAM...
set -uo pipefail
build=$1 version=$2 package=$3
shift 3
programs=("$@")
source "$(dirname "$0")/check_lines.sh"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
if ! cmake --install "$build" --prefix "$prefix" >"$prefix/install.log" 2>&1; then
  cat "$prefix/install.log"
  echo "FAIL: cmake --install $build --prefix $prefix"
  exit 1
fi

for program in "${programs[@]}"; do
  answer=$("$prefix/bin/$program" --version 2>&1)
  status=$?
  [ $status -eq 0 ] && [ "$answer" = "$program $version" ] ||
    fail "$program --version gave status $status and \"$answer\", not \"$program $version\""

  page=$prefix/share/man/man1/$program.1.gz
  if [ ! -f "$page" ]; then
    fail "no manual page $page"
    continue
  fi
  # Plain ASCII text, so that options read as typed. Every kind of warning
  # counts: groff's "all" would leave out undefined macros, "w" does not.
  text=$(LC_ALL=C MANWIDTH=80 MANPAGER=cat man --warnings=w -l "$page" 2>"$prefix/man.err")
  [ -s "$prefix/man.err" ] && fail "man -l $page warns: $(cat "$prefix/man.err")"
  lexgrog "$page" >/dev/null 2>&1 || fail "the NAME section of $page is not one whatis reads"
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" EXAMPLES; do
    grep -qx "$section" <<<"$text" || fail "$page has no section $section"
  done
  for option in $("$prefix/bin/$program" --help | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u); do
    grep -qF -- "$option" <<<"$text" || fail "$page does not describe $option of $program --help"
  done
done

docs=$prefix/share/doc/$package
[ -f "$docs/README.md" ] || fail "no README.md in $docs"
example=$docs/examples/housevotes84
work=$prefix/work
mkdir "$work"
if cp "$example/tessam.in" "$example/tessam.dat" "$example/korveld.in" "$work/"; then
  (
    cd "$work" &&
      touch tessam.out patterns.txt patnums.txt numpats.txt korveld.out clunum.txt \
        memberships.csv solutions.csv profiles.csv &&
      "$prefix/bin/tessam" >/dev/null && "$prefix/bin/korveld" >/dev/null
  ) || fail "tessam and korveld of $prefix/bin do not run the example of $example"
else
  fail "the example's input files are not in $example"
fi

if built ludrak; then
  entry=$prefix/share/applications/ludrak.desktop
  if [ -f "$entry" ]; then
    desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
    exec_line=$(grep -m1 '^Exec=' "$entry")
    [ -x "$prefix/bin/${exec_line#Exec=}" ] || fail "$entry starts ${exec_line#Exec=}, not installed"
  else
    fail "no desktop entry $entry"
  fi
  "$prefix/bin/ludrak" --export-pictures "$work" >/dev/null 2>"$prefix/ludrak.err" ||
    fail "the installed ludrak writes no pictures of the example: $(cat "$prefix/ludrak.err")"
  [ -s "$work/homogeneity.png" ] || fail "no homogeneity.png from the installed ludrak"
fi

finish "the install tree of ${programs[*]} is complete"

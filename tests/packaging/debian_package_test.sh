#!/usr/bin/env bash
# The Debian package that `make package` builds, looked at without installing
# it: its name, version and architecture, the shared libraries' packages it
# declares (the Qt 6 runtime with the window), and that it carries every
# program, manual page, the desktop entry and the documentation.
# usage: debian_package_test.sh BUILD_DIR VERSION PACKAGE PROGRAM...
set -uo pipefail
build=$1 version=$2 package=$3
shift 3
programs=("$@")
source "$(dirname "$0")/check_lines.sh"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  echo "FAIL: cpack -G DEB --config $build/CPackConfig.cmake"
  exit 1
fi
debs=("$out"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "FAIL: cpack made ${#debs[@]} packages: ${debs[*]}"
  exit 1
fi
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "$package" ] || fail "Package: $(field Package), not $package"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
  fail "Architecture: $(field Architecture)"
[ "$(basename "$deb")" = "${package}_${version}_$(dpkg --print-architecture).deb" ] ||
  fail "the package file is named $(basename "$deb")"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"

# Depends as a list of package names, the versions left out.
depends=$(field Depends | tr ',' '\n' | sed 's/(.*)//; s/|.*//; s/ //g')
needed=(libc6 libstdc++6)
if built ludrak; then
  needed+=(libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6)
fi
for name in "${needed[@]}"; do
  grep -qx "$name" <<<"$depends" || fail "Depends does not name $name: $(field Depends)"
done

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
expected=("./usr/share/doc/$package/README.md"
  "./usr/share/doc/$package/examples/housevotes84/tessam.dat")
for program in "${programs[@]}"; do
  expected+=("./usr/bin/$program" "./usr/share/man/man1/$program.1.gz")
done
built ludrak && expected+=(./usr/share/applications/ludrak.desktop)
for path in "${expected[@]}"; do
  grep -qx -- "$path" <<<"$contents" || fail "the package does not hold $path"
done

finish "$(basename "$deb"): Depends: $(field Depends)"

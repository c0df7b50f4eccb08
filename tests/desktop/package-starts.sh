#!/bin/sh
# Builds the Debian package from the build tree, unpacks it into a scratch root and starts
# the program installed there, headless, until its main window has shown.
# Usage: package-starts.sh BUILD_DIR APP_ID
set -eu
build=$1
id=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" > "$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/out/*.deb)
dpkg-deb -I "$deb" | grep -q 'Depends:.*libqt6widgets6' || { echo "no Qt dependency declared"; exit 1; }
dpkg-deb -x "$deb" "$scratch/root"

for f in usr/bin/zuzedad "usr/share/applications/$id.desktop" \
         "usr/share/icons/hicolor/scalable/apps/$id.svg" "usr/share/metainfo/$id.metainfo.xml"; do
  [ -f "$scratch/root/$f" ] || { echo "missing from the package: $f"; exit 1; }
done
# The desktop entry starts the program by the name the package installs.
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$scratch/root/usr/share/applications/$id.desktop")
[ -x "$scratch/root/usr/bin/$exec_name" ] || { echo "Exec=$exec_name is not installed"; exit 1; }

# A home of its own: the program creates its settings folder there.
mkdir -p "$scratch/home"
out=$(HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" QT_QPA_PLATFORM=offscreen \
      timeout 120 "$scratch/root/usr/bin/zuzedad" --exit-when-shown 2>&1) ||
  { echo "$out"; echo "the installed program did not start"; exit 1; }
echo "$out" | grep -q "main window shown" || { echo "$out"; echo "no main window"; exit 1; }
[ -f "$scratch/home/.config/Velmora/Zuzedad_Oriz/Velmora.ini" ] ||
  { echo "no settings file written"; exit 1; }
echo "package $(basename "$deb"): $(stat -c %s "$deb") bytes, started"

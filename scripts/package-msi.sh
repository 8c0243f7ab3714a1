#!/usr/bin/env bash
# Makes the Windows installer, inmarsat-b-VERSION-win64.msi, from what the
# Windows zips hold (scripts/package-windows.sh makes them first):
#   a 64-bit, per-machine install into Program Files\INMARSAT B of the
#   program with its Qt libraries and plugins, the command-line tool and the
#   licences (THIRD-PARTY-NOTICES.txt): every file of the program's zip but
#   its README, and the tool's .exe;
#   a Start-menu shortcut "INMARSAT B" with the program's icon;
#   .rtz and .gpx files opened by the program's voyage plan, as
#   "[INSTALLDIR]inmarsat-b.exe" --route "%1", through a ProgID of its own
#   (INMARSATB.Route): offered under "Open with" always, and the default only
#   where no other program has claimed the extension (or this program had);
#   a fixed upgrade code: a newer version (or a rebuild of the same one)
#   replaces an older one in place (one entry in the installed programs); the
#   user's settings are not the installer's and stay.
#
#   scripts/package-msi.sh [ZIP-DIR [VERSION [OUT-DIR]]]
#
# ZIP-DIR is where package-windows.sh left the zips' folders (build-windows/
# by default) and where the .msi goes, unless OUT-DIR names another folder.
# VERSION (the zips' own by default) makes a package of another version from
# the same files, e.g. a newer one to test an upgrade with
# (scripts/msi-check.sh).
#
# Built with wixl (msitools) on Debian. wixl 0.101 knows no component
# conditions and cannot search a key's default value, so those two entries
# of the tables are set afterwards with msibuild: the condition on each
# "default program" component, and the search for the extension's present
# default. No custom action runs. wixl crashes on letters outside ASCII in
# the tables: every name and text in them is ASCII.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
zips=$(realpath "${1:-build-windows}")

program_dir=$(ls -d "$zips"/inmarsat-b-*-win64 2>/dev/null | head -n1)
tool=$(ls "$zips"/inmarsat-lookangle-*-win64/inmarsat-lookangle.exe 2>/dev/null | head -n1)
[ -n "$program_dir" ] && [ -f "$program_dir/inmarsat-b.exe" ] && [ -n "$tool" ] ||
  { echo "package-msi: no program and tool folders in $zips: run scripts/package-windows.sh first" >&2; exit 1; }
version=${2:-$(basename "$program_dir" | sed 's/^inmarsat-b-\(.*\)-win64$/\1/')}
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "package-msi: version $version is not N.N.N" >&2; exit 1; }
msi=$(realpath "${3:-$zips}")/inmarsat-b-$version-win64.msi

# The product's identity: the upgrade code never changes; each build is a new
# product (Id="*"), which MajorUpgrade lets replace the one installed.
upgrade_code=5105708F-B681-4B17-83AD-E20E01D41B69
manufacturer="INMARSAT B developers"
help_link="mailto:maintainers@shipradio.org"
progid=INMARSATB.Route

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# wixl takes the files' paths relative to where it runs: links from there.
ln -s "$program_dir" "$work/program"
ln -s "$tool" "$work/inmarsat-lookangle.exe"
ln -s "$repo/assets/icon.ico" "$work/icon.ico"

xml() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e 's/"/\&quot;/g' <<<"$1"; }
ident() { printf '%s' "$1" | tr -c 'A-Za-z0-9_.' '_'; }

# The files: the program's zip, less its README (the zip's own words), and
# the tool. Each is a component whose key path is the file.
files() {  # files DIR INDENT: the components of DIR and of its folders
  local dir=$1 indent=$2 path name id
  for path in "$dir"/*; do
    name=$(basename "$path")
    if [ -d "$path" ]; then
      echo "$indent<Directory Id=\"d_$(ident "${path#"$program_dir"/}")\" Name=\"$(xml "$name")\">"
      files "$path" "$indent  "
      echo "$indent</Directory>"
    elif [ "$dir/$name" != "$program_dir/README.txt" ]; then
      id=f_$(ident "${path#"$program_dir"/}")
      echo "$indent<Component Id=\"c$id\" Guid=\"*\" Win64=\"yes\">"
      if [ "$path" = "$program_dir/inmarsat-b.exe" ]; then
        echo "$indent  <File Id=\"$id\" Source=\"$(xml "program/${path#"$program_dir"/}")\" KeyPath=\"yes\">"
        echo "$indent    <Shortcut Id=\"StartMenu\" Directory=\"ProgramMenuFolder\" Name=\"INMARSAT B\""
        echo "$indent      Description=\"Pomoc dla radiooperatora statku z terminalem INMARSAT B (reference for a ship's INMARSAT B terminal)\""
        echo "$indent      WorkingDirectory=\"INSTALLDIR\" Icon=\"inmarsat_b.ico\" IconIndex=\"0\" Advertise=\"no\"/>"
        echo "$indent  </File>"
      else
        echo "$indent  <File Id=\"$id\" Source=\"$(xml "program/${path#"$program_dir"/}")\" KeyPath=\"yes\"/>"
      fi
      echo "$indent</Component>"
    fi
  done
}

# A registry value under HKLM\Software\Classes (HKCR for the whole machine).
value() {  # value KEY NAME VALUE [KeyPath]
  local name=""
  [ -n "$2" ] && name=" Name=\"$(xml "$2")\""
  echo "        <RegistryValue Root=\"HKLM\" Key=\"Software\\Classes\\$(xml "$1")\"$name Type=\"string\" Value=\"$(xml "$3")\"${4:+ KeyPath=\"yes\"}/>"
}

{
  cat <<EOF
<?xml version="1.0" encoding="utf-8"?>
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <Product Id="*" Name="INMARSAT B" Language="1033" Version="$version"
           Manufacturer="$(xml "$manufacturer")" UpgradeCode="$upgrade_code">
    <Package InstallerVersion="500" Compressed="yes" InstallScope="perMachine"
             Description="INMARSAT B $version" Comments="INMARSAT B $version (64-bit)"/>
    <MajorUpgrade DowngradeErrorMessage="A newer version of INMARSAT B is already installed."/>
    <Media Id="1" Cabinet="inmarsat.cab" EmbedCab="yes"/>

    <Icon Id="inmarsat_b.ico" SourceFile="icon.ico"/>
    <Property Id="ARPPRODUCTICON" Value="inmarsat_b.ico"/>
    <Property Id="ARPHELPLINK" Value="$(xml "$help_link")"/>
    <Property Id="ARPNOMODIFY" Value="1"/>

    <!-- The program that opens each route extension now, if any: its
         default value (the name is cleared afterwards, see above). -->
    <Property Id="RTZDEFAULT">
      <RegistrySearch Id="RtzDefault" Root="HKCR" Key=".rtz" Name="DEFAULTVALUE" Type="raw"/>
    </Property>
    <Property Id="GPXDEFAULT">
      <RegistrySearch Id="GpxDefault" Root="HKCR" Key=".gpx" Name="DEFAULTVALUE" Type="raw"/>
    </Property>

    <Directory Id="TARGETDIR" Name="SourceDir">
      <Directory Id="ProgramMenuFolder"/>
      <Directory Id="ProgramFiles64Folder">
        <Directory Id="INSTALLDIR" Name="INMARSAT B">
EOF
  files "$program_dir" "          "
  cat <<EOF
          <Component Id="cf_inmarsat_lookangle.exe" Guid="*" Win64="yes">
            <File Id="f_inmarsat_lookangle.exe" Source="inmarsat-lookangle.exe" KeyPath="yes"/>
          </Component>
        </Directory>
      </Directory>
    </Directory>

    <!-- The voyage plan's ProgID, offered for RTZ and GPX under "Open with". -->
    <DirectoryRef Id="INSTALLDIR">
      <Component Id="RouteProgId" Guid="*" Win64="yes">
$(value "$progid" "" "Plan trasy (INMARSAT B)" yes)
$(value "$progid\\DefaultIcon" "" "[INSTALLDIR]inmarsat-b.exe,0")
$(value "$progid\\shell\\open\\command" "" "\"[INSTALLDIR]inmarsat-b.exe\" --route \"%1\"")
$(value ".rtz\\OpenWithProgids" "$progid" "")
$(value ".gpx\\OpenWithProgids" "$progid" "")
$(value "Applications\\inmarsat-b.exe" FriendlyAppName "INMARSAT B")
$(value "Applications\\inmarsat-b.exe\\SupportedTypes" ".rtz" "")
$(value "Applications\\inmarsat-b.exe\\SupportedTypes" ".gpx" "")
      </Component>
      <!-- The default program, where no other has claimed the extension. -->
      <Component Id="RtzDefaultProgram" Guid="*" Win64="yes">
$(value ".rtz" "" "$progid" yes)
      </Component>
      <Component Id="GpxDefaultProgram" Guid="*" Win64="yes">
$(value ".gpx" "" "$progid" yes)
      </Component>
    </DirectoryRef>

    <Feature Id="Complete" Level="1">
EOF
} >"$work/head.wxs"

# The feature holds every component named above.
{
  cat "$work/head.wxs"
  sed -n 's/.*<Component Id="\([^"]*\)".*/      <ComponentRef Id="\1"\/>/p' "$work/head.wxs"
  cat <<EOF
    </Feature>
  </Product>
</Wix>
EOF
} >"$work/inmarsat-b.wxs"

LC_ALL=C grep -q '[^[:print:][:space:]]' "$work/inmarsat-b.wxs" &&
  { echo "package-msi: a letter outside ASCII would reach the tables (wixl cannot take it)" >&2; exit 1; }

rm -f "$msi"
# wixl says "unimplemented" of parts of the schema it skips (none used here):
# its words are shown only when it fails.
(cd "$work" && wixl --arch x64 --output "$msi" inmarsat-b.wxs) 2>"$work/wixl.log" ||
  { cat "$work/wixl.log" >&2; echo "package-msi: wixl failed (its .wxs: kept as $zips/inmarsat-b.wxs)" >&2
    cp "$work/inmarsat-b.wxs" "$zips/"; exit 1; }
# What wixl cannot say: the searches read the default value (no name), and
# each default-program component is installed only where the extension has
# no default yet, or has this program's.
msibuild "$msi" -q "UPDATE RegLocator SET Name = '' WHERE Signature_ = 'RtzDefault' OR Signature_ = 'GpxDefault'"
# A rebuild of the same version replaces the one installed, too (its upper
# bound taken in: msidbUpgradeAttributesVersionMaxInclusive).
# (Attributes is part of the row's key: the row is made anew.)
msibuild "$msi" -q "DELETE FROM Upgrade WHERE ActionProperty = 'WIX_UPGRADE_DETECTED'" \
  -q "INSERT INTO Upgrade (UpgradeCode, VersionMax, Attributes, ActionProperty) VALUES ('{$upgrade_code}', '$version', 513, 'WIX_UPGRADE_DETECTED')"
for ext in Rtz Gpx; do
  msibuild "$msi" -q "UPDATE Component SET Condition = 'NOT ${ext^^}DEFAULT OR ${ext^^}DEFAULT = \"$progid\"' WHERE Component = '${ext}DefaultProgram'"
done
echo "$msi: $(msiinfo export "$msi" File | tail -n +4 | wc -l) files"

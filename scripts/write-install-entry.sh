#!/usr/bin/env bash
# Records where the game is installed, for the update program: writes or updates the value InstDir of
# [HKEY_CURRENT_USER\SoftWare\Halvoric\Duskwillows] in the per-user registry file
# ${XDG_CONFIG_HOME:-~/.config}/duskwillows/registry.ini. Other sections and values are kept.
# Run it as the user who owns the installation.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 FOLDER   (the folder that holds the game program duskwillows)" >&2
    exit 2
fi
if ! folder=$(cd -- "$1" 2>/dev/null && pwd -P); then
    echo "$0: $1 is not a folder" >&2
    exit 2
fi
case "$folder" in
*$'\n'* | *$'\r'* | *' ' | *$'\t')
    echo "$0: the folder name cannot be stored in registry.ini (line break or trailing blank)" >&2
    exit 2
    ;;
esac
if [ ! -f "$folder/duskwillows" ] || [ -L "$folder/duskwillows" ]; then
    echo "$0: warning: $folder does not hold the game program duskwillows yet; the updater refuses it until it does" >&2
fi

if [ "${XDG_CONFIG_HOME:-}" != "" ] && [ "${XDG_CONFIG_HOME:0:1}" = "/" ]; then
    config=$XDG_CONFIG_HOME
elif [ "${HOME:-}" != "" ]; then
    config=$HOME/.config
else
    echo "$0: neither XDG_CONFIG_HOME nor HOME is set" >&2
    exit 2
fi
dir=$config/duskwillows
file=$dir/registry.ini
mkdir -p -- "$dir"

# Written beside the old file and renamed over it, so a failed run leaves the old file whole.
tmp=$(mktemp "$dir/.registry.ini.XXXXXX")
trap 'rm -f -- "$tmp"' EXIT
old=/dev/null
[ -f "$file" ] && old=$file
DW_FOLDER=$folder awk '
    function normal(header,    s) {
        s = tolower(header)
        gsub(/^[ \t]*\[|\][ \t\r]*$/, "", s)
        gsub(/\//, "\\", s)
        gsub(/\\+/, "\\", s)
        sub(/\\+$/, "", s)
        return s
    }
    function flush() {
        if (inside && !written) { print line; written = 1 }
    }
    BEGIN {
        key = "hkey_current_user\\software\\halvoric\\duskwillows"
        line = "InstDir=sz:" ENVIRON["DW_FOLDER"]
    }
    /^[ \t]*\[/ { flush(); inside = (normal($0) == key); if (inside) seen = 1; print; next }
    inside {
        name = $0
        sub(/=.*/, "", name)
        gsub(/^[ \t]+|[ \t]+$/, "", name)
        if (index($0, "=") > 0 && tolower(name) == "instdir") {
            if (!written) { print line; written = 1 }
            next
        }
    }
    { print }
    END {
        flush()
        if (!seen) { print "[HKEY_CURRENT_USER\\SoftWare\\Halvoric\\Duskwillows]"; print line }
    }
' "$old" >"$tmp"
mv -f -- "$tmp" "$file"
trap - EXIT
echo "InstDir=$folder written to $file"

# Sourced by the scripts: the folder outside the checkout where what takes
# long to make (Qt and the libraries for Windows, the Signal K server for the
# tests) is kept and reused. /var/cache/inmarsat-b where this user may write
# there, else the user's own cache folder; INMARSAT_CACHE chooses another.
# Says at once, and fails, when neither can be written.
inmarsat_cache_folder() {
  local folder=${INMARSAT_CACHE:-}
  if [ -z "$folder" ]; then
    folder=/var/cache/inmarsat-b
    if ! { mkdir -p "$folder" && [ -w "$folder" ]; } 2>/dev/null; then
      folder=${XDG_CACHE_HOME:-$HOME/.cache}/inmarsat-b
    fi
  fi
  if ! { mkdir -p "$folder" && [ -w "$folder" ]; } 2>/dev/null; then
    echo "$(basename "$0"): cannot write the cache folder $folder (INMARSAT_CACHE chooses another)" >&2
    return 1
  fi
  printf '%s\n' "$folder"
}

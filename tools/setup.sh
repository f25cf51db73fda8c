# Shared by ./play and ./check, which source it from the project's root.

install_missing_packages() {
  local wanted installed missing as_root=()
  wanted=$(grep -v '^#' packages.txt | tr -s ' ' '\n' | sort -u)
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
  missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
  [ -n "$missing" ] || return 0
  echo "== Installing" $missing
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# build_in FOLDER TARGET [CMAKE OPTION...]
build_in() {
  local folder=$1 target=$2
  shift 2
  echo "== Building in $folder"
  [ -f "$folder/build.ninja" ] || cmake -S . -B "$folder" -G Ninja "$@"
  cmake --build "$folder" --target "$target" --parallel "$jobs"
}

jobs=${JOBS:-$(nproc)}

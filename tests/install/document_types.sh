# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the install checks: writes the three sample files of the document type and checks the
# type a desktop (GIO, shared-mime-info) gives each.
#   a planner document                                   -> application/x-orma-hexoria
#   a planner document whose root element has attributes -> application/x-orma-hexoria
#   a plain XML file that mentions <Sota-list> in a comment near its start -> application/xml
# check_document_types FOLDER DATA_DIRS: the samples are written into FOLDER; DATA_DIRS is the
# XDG_DATA_DIRS under which the types are looked up (the user's own data folder is left out).
check_document_types() {
  local folder=$1 data_dirs=$2
  local document
  document=$(dirname "${BASH_SOURCE[0]}")/../data/documents/new_document.xml
  mkdir -p "$folder/empty-home"
  cp "$document" "$folder/planner.xml"
  sed 's/<Sota-list>/<Sota-list version="2">/' "$document" >"$folder/attributes.xml"
  grep -q '<Sota-list version="2">' "$folder/attributes.xml" || fail "no root element with attributes was written"
  cp "$folder/attributes.xml" "$folder/attributes-no-extension"
  printf '<?xml version="1.0" encoding="UTF-8"?>\n<!-- exported from a <Sota-list> document -->\n<catalog><book id="1"/></catalog>\n' \
    >"$folder/comment.xml"
  local file expected got
  for file in planner.xml:application/x-orma-hexoria attributes.xml:application/x-orma-hexoria \
    attributes-no-extension:application/x-orma-hexoria comment.xml:application/xml; do
    expected=${file#*:}
    file=${file%%:*}
    got=$(XDG_DATA_HOME="$folder/empty-home" XDG_DATA_DIRS="$data_dirs" \
      gio info -a standard::content-type "$folder/$file" | sed -n 's/^ *standard::content-type: //p')
    [ "$got" = "$expected" ] || fail "$file is seen as '$got', expected '$expected'"
  done
  got=$(XDG_DATA_HOME="$folder/empty-home" XDG_DATA_DIRS="$data_dirs" \
    gio info -a standard::icon "$folder/planner.xml" | sed -n 's/^ *standard::icon: //p')
  [[ $got == application-x-orma-hexoria,* ]] || fail "a document's icon is '$got', expected application-x-orma-hexoria"
}

#!/usr/bin/env bash
# The main job on the embedded default: creates the demo ERP database (SQLite) and asks it
# a few questions through erp-host, as the sales desk's console would.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh"
build="${BUILD_DIR:-$root/build}"
host="$build/host/erp-host"
out="${OUT_DIR:-$root/out}"
mkdir -p "$out"
db="$out/demo-erp.db"
rm -f "$db"
"$host" init-db "$db" --demo
echo "== Companies"
"$host" sql --db "$db" "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM TORQA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA"
echo "== Session"
"$host" sql --db "$db" "SELECT USER, TORQA.PKG_TORQA.GET_EMPRESA EMPRESA, TO_CHAR(SYSDATE, 'DD/MM/YYYY') HOJE FROM DUAL"

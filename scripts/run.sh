#!/usr/bin/env bash
# The main job on the embedded default: creates the demo ERP database (SQLite) and asks it
# a few questions through erp-host, as the sales desk's console would. The role and user
# passwords live in the settings file (ERP_SETTINGS_FILE, else ~/.config/erp-host/settings.ini);
# they are generated there the first time.
set -euo pipefail
# Qt wants a private runtime folder; on a headless machine there is none by default.
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh"
build="${BUILD_DIR:-$root/build}"
host="$build/host/erp-host"
out="${OUT_DIR:-$root/out}"
mkdir -p "$out"
db="$out/demo-erp.db"
rm -f "$db"
"$host" init-db "$db" --demo
sql() { "$host" sql --db "$db" "$1"; }
echo
echo "== Companies"
sql "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE || '/' || UF CIDADE, SIF FROM TORQA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA"
echo
echo "== Session (after the ERP client's connect steps)"
sql "SELECT USER, TORQA.PKG_TORQA.GET_EMPRESA EMPRESA, TO_CHAR(SYSDATE, 'DD/MM/YYYY') HOJE, TO_CHAR(1234567.891, 'FM999G999G990D00') NUMERO FROM DUAL"
echo
echo "== Staff and some of their permissions"
sql "SELECT USERNAME, NOME, VISUALIZAR_PEDIDOS, CANCELAR_PEDIDO, PERMITE_REABRIR_PEDIDO FROM TORQA_RH.FUNCIONARIO ORDER BY ID_FUNCIONARIO"
echo
echo "== Order categories"
sql "SELECT SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, DECODE(ATIVA, 1, 'Sim', 'Não') ATIVA FROM TORQA_VEN.CATEGORIA_PEDIDO ORDER BY 1"
echo
echo "== Clients by state"
sql "SELECT UF, COUNT(*) CLIENTES, SUM(DECODE(ATIVA, 0, 1, 0)) INATIVOS FROM TORQA_VEN.ENTIDADE GROUP BY UF ORDER BY UF"
echo
echo "== First clients"
sql "SELECT CODIGO_ENTIDADE, FANTASIA, CPF_CNPJ, CIDADE, TO_CHAR(DATA_CADASTRO, 'DD/MM/YYYY') CADASTRO FROM TORQA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE <= 1008 ORDER BY CODIGO_ENTIDADE"
echo
echo "== Orders by situation and load lists by state"
sql "SELECT DECODE(SITUACAO, 'E', DECODE(FECHADO, 1, 'Fechado', 'Aberto'), 'A', 'Aprovado', 'F', 'Faturado', 'C', 'Cancelado', 'R', 'Reprovado') SITUACAO, COUNT(*) PEDIDOS, TO_CHAR(SUM(VALOR_TOTAL), 'FM999G999G990D00') VALOR FROM TORQA_VEN.PEDIDO GROUP BY SITUACAO, FECHADO ORDER BY 1"
sql "SELECT DECODE(EXPEDIDO, 1, 'Expedido', DECODE(LIBERADO, 1, 'Liberado', 'Aberto')) ROMANEIO, COUNT(*) ROMANEIOS FROM TORQA_VEN.ROMANEIO GROUP BY EXPEDIDO, LIBERADO ORDER BY 1"
echo
echo "== A database error as the user sees it"
sql "SELECT TORQA.PKG_ERRO.MENSAGEM_ERRO('ORA-00001: unique constraint (TORQA_VEN.UK_ENTIDADE_CODIGO) violated') MENSAGEM FROM DUAL"
echo
echo "== The module M51730_QX27064 loaded by erp-host (DBSync on the demo session)"
"$host" exports | tail -n 1
"$host" session --db "$db"
echo
echo "== The sales-order list opened through the module (no windows: reported instead)"
"$host" orders --db "$db" --offscreen
echo
echo "== Documents that travel with a load, printed through the module's print exports"
"$host" print ex_impressao_guia_transito_avulso_norvaka --db "$db" --orders 1,2 \
    --pdf "$out/guia-transito-avulsa.pdf" --text "$out/guia-transito-avulsa.txt"
"$host" print ex_impressao_certificado_sanitario_avulso_norvaka --db "$db" --orders 3,4 \
    --pdf "$out/certificado-sanitario-avulso.pdf" --text "$out/certificado-sanitario-avulso.txt"
echo "== Full-page guide and certificate of client plants"
"$host" print ex_impressao_guia_transito_gorvilo --db "$db" --orders 3,4 \
    --pdf "$out/guia-transito-gorvilo.pdf" --text "$out/guia-transito-gorvilo.txt"
"$host" print ex_impressao_certificado_sanitario_qulmex --db "$db" --orders 1,2 \
    --pdf "$out/certificado-sanitario-qulmex.pdf" --text "$out/certificado-sanitario-qulmex.txt"
echo "== Compact guide and certificate (one line per product, observation, footer)"
"$host" print ex_impressao_guia_transito_xemburo --db "$db" --orders 1,2 --set ModeloRodape=1 \
    --pdf "$out/guia-transito-xemburo.pdf" --text "$out/guia-transito-xemburo.txt"
"$host" print ex_impressao_certificado_sanitario_ostrevi --db "$db" --orders 3,4 --set CheckBox1=1 \
    --pdf "$out/certificado-sanitario-ostrevi.pdf" --text "$out/certificado-sanitario-ostrevi.txt"
echo "== Individual certificate and guide (one certificate per invoice; the Praxilo page of 94 columns)"
"$host" print ex_impressao_certificado_sanitario_norvaka --db "$db" --orders 1,2 \
    --pdf "$out/certificado-sanitario-norvaka.pdf" --text "$out/certificado-sanitario-norvaka.txt"
"$host" print ex_impressao_certificado_sanitario_praxilo --db "$db" --orders 3,4 \
    --pdf "$out/certificado-sanitario-praxilo.pdf" --text "$out/certificado-sanitario-praxilo.txt"
ls -1 "$out"/*.pdf

#include "erpdb/packages/PkgPedido.h"

#include "erpdb/packages/PackageSupport.h"
#include "erpdb/packages/PkgFinanceiro.h"
#include "platform/base/Format.h"

#include <QStringList>

namespace erpdb::packages {

namespace {

const int kStores = 50;  // CODIGO_CLIENTE_1 .. CODIGO_CLIENTE_50 of PEDIDO_DISTRIBUICAO_REDE

QString number(const Variant& v) {
    return QString::number(static_cast<qint64>(num(v)));
}

// The header columns an order copied into another one keeps.
const char* const kCopiedHeader =
    "CODIGO_ENTIDADE_CLIENTE, CODIGO_REPRESENTANTE, CODIGO_ENTIDADE_REPRESENTANTE, SEQUENCIAL_REGIAO_VENDA, "
    "SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, SEQUENCIAL_CONDICAO_PAGAMENTO, "
    "CODIGO_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA, ID_SECAO_COMERCIAL, ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, "
    "SEQUENCIAL_LOCAL_ENTREGA, CODIGO_MODALIDADE_FRETE, DATA_EMISSAO, DATA_ENTREGA, PEDIDO_CLIENTE, "
    "VARIACAO_UNIDADE_VENDIDA, TIPO_QTDE_NEGOCIADA, OBSERVACAO, OBSERVACAO_NOTA";

// The item columns an item copied into another order keeps.
const char* const kCopiedItem =
    "SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_ORIGINAL, QUANTIDADE_PESO, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, "
    "PESO_MEDIO, PESO_MEDIO_ESTOQUE, VALOR_UNITARIO_TABELA, VALOR_UNITARIO_MINIMO, PRECO_MINIMO, PESO_MINIMO_NEGOCIADO, "
    "SEQUENCIAL_TABELA_PRECO, ACRESCIMO_FINANCEIRO, DESCONTO, COMISSAO, MODO_EMBARQUE, ID_CAMPANHA_FIFO";

struct Order {
    bool found = false;
    QString situacao;
    Variant empresa;
};

Order readOrder(ora::Session& s, const Variant& pedido) {
    const ora::ResultSet r = query(
        s, QStringLiteral("SELECT SITUACAO, CODIGO_EMPRESA FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"),
        {{"P", pedido}});
    Order o;
    if (r.rows.empty()) return o;
    o.found = true;
    o.situacao = r.rows[0][0].isNull() ? QString() : r.rows[0][0].toString();
    o.empresa = r.rows[0][1];
    return o;
}

// The order, which must exist and be neither invoiced nor cancelled.
Order openOrder(ora::Session& s, const Variant& pedido) {
    const Order o = readOrder(s, pedido);
    if (!o.found) raiseApplicationError(20001, QStringLiteral("Pedido %1 não encontrado.").arg(number(pedido)));
    if (o.situacao == QLatin1String("F"))
        raiseApplicationError(20001, QStringLiteral("O pedido %1 já foi faturado.").arg(number(pedido)));
    if (o.situacao == QLatin1String("C"))
        raiseApplicationError(20001, QStringLiteral("O pedido %1 já está cancelado.").arg(number(pedido)));
    return o;
}

// A refusal set up for this routine and order in TORQA_VEN.RECUSA_ROTINA_PEDIDO leaves as the
// application error, before any of the routine's own rules.
void recusaCadastrada(ora::Session& s, const char* rotina, const Variant& pedido) {
    const Variant mensagem = scalar(
        s, QStringLiteral("SELECT MIN(MENSAGEM) FROM TORQA_VEN.RECUSA_ROTINA_PEDIDO WHERE ROTINA = :R AND SEQUENCIAL_PEDIDO = :P"),
        {{"R", Variant::FromText(QString::fromLatin1(rotina))}, {"P", pedido}});
    if (!mensagem.isNull()) raiseApplicationError(20001, mensagem.toString());
}

Variant validar(ora::Session& s, std::vector<Variant>& a) {
    const Variant pedido = arg(a, 0);
    recusaCadastrada(s, "VALIDAR_PEDIDO", pedido);
    const Order o = readOrder(s, pedido);
    if (!o.found) return Variant::FromText(QStringLiteral("Pedido %1 não encontrado.").arg(number(pedido)));
    if (o.situacao == QLatin1String("C"))
        return Variant::FromText(QStringLiteral("O pedido %1 está cancelado.").arg(number(pedido)));
    if (o.situacao == QLatin1String("F"))
        return Variant::FromText(QStringLiteral("O pedido %1 já foi faturado.").arg(number(pedido)));
    const ora::ResultSet r = query(
        s,
        QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN NVL(QUANTIDADE, 0) <= 0 AND NVL(QUANTIDADE_PESO, 0) <= 0 "
                       "THEN 1 ELSE 0 END) FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"),
        {{"P", pedido}});
    if (num(r.rows[0][0]) == 0)
        return Variant::FromText(QStringLiteral("O pedido %1 não possui itens.").arg(number(pedido)));
    if (num(r.rows[0][1]) > 0)
        return Variant::FromText(QStringLiteral("O pedido %1 possui item sem quantidade.").arg(number(pedido)));
    return Variant();
}

// "(D.CODIGO_CLIENTE_1 = :C OR ... OR D.CODIGO_CLIENTE_50 = :C)"
QString tickedFor() {
    QStringList terms;
    for (int n = 1; n <= kStores; ++n) terms << QStringLiteral("D.CODIGO_CLIENTE_%1 = :CLIENTE").arg(n);
    return QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

void geraDistribuicao(ora::Session& s, std::vector<Variant>& a) {
    const Variant pedido = arg(a, 0);
    recusaCadastrada(s, "GERA_PEDIDO_DISTRIBUICAO_REDE", pedido);
    const Order o = readOrder(s, pedido);
    if (!o.found) raiseApplicationError(20001, QStringLiteral("Pedido %1 não encontrado.").arg(number(pedido)));
    if (num(scalar(s, QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P"),
                   {{"P", pedido}})) > 0)
        return;
    // The stores ticked, in column order then code order.
    QStringList parts;
    for (int n = 1; n <= kStores; ++n)
        parts << QStringLiteral("SELECT %1 ORDEM, D.CODIGO_CLIENTE_%1 CLIENTE FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D, "
                                "TORQA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO "
                                "AND I.SEQUENCIAL_PEDIDO = :P AND D.CODIGO_CLIENTE_%1 IS NOT NULL")
                     .arg(n);
    const ora::ResultSet stores = query(
        s, QStringLiteral("SELECT CLIENTE, MIN(ORDEM) FROM (%1) GROUP BY CLIENTE ORDER BY 2, 1").arg(parts.join(QStringLiteral(" UNION ALL "))),
        {{"P", pedido}});
    for (const auto& row : stores.rows) {
        const Variant cliente = row[0];
        const Variant novo = scalar(s, QStringLiteral("SELECT TORQA_VEN.SQ_PEDIDO.NEXTVAL FROM DUAL"));
        execute(s,
                QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                               "SEQUENCIAL_PEDIDO_ORIGEM, SITUACAO, FECHADO, DATA_CRIACAO, USUARIO_CRIACAO, %1) "
                               "SELECT :NOVO, :NOVO, CODIGO_EMPRESA, :CLIENTE, SEQUENCIAL_PEDIDO, 'E', 1, SYSDATE, USER, %1 "
                               "FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P")
                    .arg(QLatin1String(kCopiedHeader)),
                {{"NOVO", novo}, {"CLIENTE", cliente}, {"P", pedido}});
        execute(s,
                QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, %1) "
                               "SELECT TORQA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :NOVO, %2 FROM TORQA_VEN.ITEM_PEDIDO I "
                               "WHERE I.SEQUENCIAL_PEDIDO = :P AND EXISTS (SELECT 1 FROM TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE D "
                               "WHERE D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO AND %3) "
                               "ORDER BY I.SEQUENCIAL_ITEM_PEDIDO")
                    .arg(QLatin1String(kCopiedItem),
                         QString::fromLatin1(kCopiedItem).replace(QLatin1String(", "), QLatin1String(", I.")).prepend(QLatin1String("I.")),
                         tickedFor()),
                {{"NOVO", novo}, {"P", pedido}, {"CLIENTE", cliente}});
    }
    if (!stores.rows.empty())
        execute(s, QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET DISTRIBUICAO_REDE = 1 WHERE SEQUENCIAL_PEDIDO = :P"),
                {{"P", pedido}});
}

void desfazDistribuicao(ora::Session& s, std::vector<Variant>& a) {
    const Variant pedido = arg(a, 0);
    recusaCadastrada(s, "DESFAZ_PEDIDO_DISTRIB_REDE", pedido);
    const Variant faturado = scalar(
        s, QStringLiteral("SELECT MIN(SEQUENCIAL_PEDIDO) FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P AND SITUACAO = 'F'"),
        {{"P", pedido}});
    if (!faturado.isNull())
        raiseApplicationError(20001, QStringLiteral("O pedido de distribuição %1 já foi faturado.").arg(number(faturado)));
    execute(s,
            QStringLiteral("DELETE FROM TORQA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO IN "
                           "(SELECT SEQUENCIAL_PEDIDO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P)"),
            {{"P", pedido}});
    execute(s, QStringLiteral("DELETE FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P"), {{"P", pedido}});
    execute(s, QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET DISTRIBUICAO_REDE = 0 WHERE SEQUENCIAL_PEDIDO = :P"),
            {{"P", pedido}});
}

void cancelar(ora::Session& s, std::vector<Variant>& a) {
    const Variant pedido = arg(a, 0);
    const Order o = readOrder(s, pedido);
    if (!o.found) raiseApplicationError(20001, QStringLiteral("Pedido %1 não encontrado.").arg(number(pedido)));
    if (o.situacao == QLatin1String("C"))
        raiseApplicationError(20001, QStringLiteral("O pedido %1 já está cancelado.").arg(number(pedido)));
    execute(s,
            QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET SITUACAO = 'C', DATA_CANCELAMENTO = NVL(:DATA, SYSDATE), "
                           "SEQUENCIAL_MOTIVO_CANCELAMENTO = :MOTIVO, USUARIO_CANCELAMENTO = USER "
                           "WHERE SEQUENCIAL_PEDIDO = :P"),
            {{"DATA", arg(a, 1)}, {"MOTIVO", arg(a, 2)}, {"P", pedido}});
}

void moverEmpresa(ora::Session& s, std::vector<Variant>& a) {
    const Variant pedido = arg(a, 0);
    const Variant destino = arg(a, 1);
    const Order o = openOrder(s, pedido);
    const ora::ResultSet r = query(
        s, QStringLiteral("SELECT NVL(FECHADO, 0), SEQUENCIAL_ROMANEIO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"),
        {{"P", pedido}});
    if (num(r.rows[0][0]) == 0)
        raiseApplicationError(20001, QStringLiteral("O pedido %1 está aberto.").arg(number(pedido)));
    if (!r.rows[0][1].isNull())
        raiseApplicationError(20001, QStringLiteral("O pedido %1 está no romaneio %2.").arg(number(pedido), number(r.rows[0][1])));
    if (destino.isNull())
        raiseApplicationError(20001, QStringLiteral("Empresa destino não informada."));
    if (num(destino) == num(o.empresa))
        raiseApplicationError(20001, QStringLiteral("A empresa destino é a empresa do pedido."));
    if (num(scalar(s, QStringLiteral("SELECT COUNT(*) FROM TORQA.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = :E"),
                   {{"E", destino}})) == 0)
        raiseApplicationError(20001, QStringLiteral("Empresa destino %1 não permitida ao usuário.").arg(number(destino)));
    const Variant novo = scalar(s, QStringLiteral("SELECT TORQA_VEN.SQ_PEDIDO.NEXTVAL FROM DUAL"));
    execute(s,
            QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                           "SITUACAO, FECHADO, DATA_CRIACAO, USUARIO_CRIACAO, %1) "
                           "SELECT :NOVO, :NOVO, :DESTINO, CODIGO_CLIENTE, 'E', 0, SYSDATE, USER, %1 "
                           "FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P")
                .arg(QLatin1String(kCopiedHeader)),
            {{"NOVO", novo}, {"DESTINO", destino}, {"P", pedido}});
    execute(s,
            QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, %1) "
                           "SELECT TORQA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :NOVO, %1 FROM TORQA_VEN.ITEM_PEDIDO "
                           "WHERE SEQUENCIAL_PEDIDO = :P ORDER BY SEQUENCIAL_ITEM_PEDIDO")
                .arg(QLatin1String(kCopiedItem)),
            {{"NOVO", novo}, {"P", pedido}});
    execute(s,
            QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET SITUACAO = 'C', DATA_CANCELAMENTO = SYSDATE, "
                           "USUARIO_CANCELAMENTO = USER, CODIGO_EMPRESA_DESTINO = :DESTINO, DATA_DESTINO = SYSDATE, "
                           "USUARIO_DESTINO = USER WHERE SEQUENCIAL_PEDIDO = :P"),
            {{"DESTINO", destino}, {"P", pedido}});
}

void atualizaPercPreAutorizacao(ora::Session& s, std::vector<Variant>& a) {
    const Variant pedido = arg(a, 0);
    if (!readOrder(s, pedido).found)
        raiseApplicationError(20001, QStringLiteral("Pedido %1 não encontrado.").arg(number(pedido)));
    execute(s,
            QStringLiteral("UPDATE TORQA_VEN.PEDIDO P SET PERCENTUAL_PRE_AUTORIZACAO = NVL((SELECT X.PERCENTUAL_PRE_AUTORIZACAO "
                           "FROM TORQA_VEN.PARAMETROS X WHERE X.CODIGO_EMPRESA = P.CODIGO_EMPRESA), 0) "
                           "WHERE P.SEQUENCIAL_PEDIDO = :P"),
            {{"P", pedido}});
}

Variant buscaValorPreAutorizacao(ora::Session& s, std::vector<Variant>& a) {
    return scalar(s,
                  QStringLiteral("SELECT ROUND(NVL(VALOR_TOTAL, 0) * (1 + NVL(PERCENTUAL_PRE_AUTORIZACAO, 0) / 100), 2) "
                                 "FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"),
                  {{"P", arg(a, 0)}});
}

void inserirNotificacaoLink(ora::Session& s, std::vector<Variant>& a) {
    execute(s,
            QStringLiteral("INSERT INTO TORQA_VEN.NOTIFICACAO_LINK_PAGAMENTO (ID_NOTIFICACAO_LINK_PAGAMENTO, SEQUENCIAL_PEDIDO, DATA) "
                           "SELECT NVL(MAX(ID_NOTIFICACAO_LINK_PAGAMENTO), 0) + 1, :P, SYSDATE FROM TORQA_VEN.NOTIFICACAO_LINK_PAGAMENTO"),
            {{"P", arg(a, 0)}});
}

Variant vencimentoTitulos(ora::Session& s, std::vector<Variant>& a) {
    const Variant data = arg(a, 0);
    if (data.isNull()) return Variant();
    const ora::ResultSet r = query(
        s, QStringLiteral("SELECT DIAS FROM TORQA_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :C ORDER BY PARCELA"),
        {{"C", arg(a, 1)}});
    QStringList dates;
    for (const auto& row : r.rows) {
        const base::TDateTime due = businessDayFrom(s, arg(a, 2), data.toDate() + num(row[0]));
        dates << base::FormatDateTime(QStringLiteral("dd/mm/yyyy"), due);
    }
    return dates.isEmpty() ? Variant() : Variant::FromText(dates.join(QStringLiteral(", ")));
}

// Swaps the order's loading place with its neighbour (direction -1 before, +1 after).
void moveLoadingOrder(ora::Session& s, std::vector<Variant>& a, int direction) {
    const Variant romaneio = arg(a, 0), pedido = arg(a, 1);
    const Variant mine = scalar(
        s, QStringLiteral("SELECT ORDEM_CARREGAMENTO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R AND SEQUENCIAL_PEDIDO = :P"),
        {{"R", romaneio}, {"P", pedido}});
    if (mine.isNull()) return;
    const QString neighbourSql =
        direction < 0
            ? QStringLiteral("SELECT SEQUENCIAL_PEDIDO, ORDEM_CARREGAMENTO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R "
                             "AND SEQUENCIAL_PEDIDO <> :P AND ORDEM_CARREGAMENTO <= :O ORDER BY ORDEM_CARREGAMENTO DESC, SEQUENCIAL_PEDIDO DESC")
            : QStringLiteral("SELECT SEQUENCIAL_PEDIDO, ORDEM_CARREGAMENTO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R "
                             "AND SEQUENCIAL_PEDIDO <> :P AND ORDEM_CARREGAMENTO >= :O ORDER BY ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO");
    const ora::ResultSet r = query(s, neighbourSql, {{"R", romaneio}, {"P", pedido}, {"O", mine}});
    if (r.rows.empty()) return;
    Variant theirs = r.rows[0][1];
    Variant newMine = theirs;
    if (num(theirs) == num(mine)) newMine = Variant::FromFloat(num(mine) + direction);  // a tie: make room
    execute(s, QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :O WHERE SEQUENCIAL_PEDIDO = :P"),
            {{"O", mine}, {"P", r.rows[0][0]}});
    execute(s, QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :O WHERE SEQUENCIAL_PEDIDO = :P"),
            {{"O", newMine}, {"P", pedido}});
}

// The commission percent of the product in the price table, NULL when none is set up.
Variant comissao(ora::Session& s, std::vector<Variant>& a) {
    return scalar(s,
                  QStringLiteral("SELECT PERCENTUAL FROM TORQA_VEN.COMISSAO_ITEM_PRECO "
                                 "WHERE SEQUENCIAL_TABELA_PRECO = :T AND SEQUENCIAL_PRODUTO = :P"),
                  {{"T", arg(a, 2)}, {"P", arg(a, 1)}});
}

}  // namespace

void registerPkgPedido(ora::ServerRegistry& registry) {
    using ora::ParamMode;
    const QString pkg = QStringLiteral("TORQA_VEN.PKG_PEDIDO.");
    registry.add(pkg + "VALIDAR_PEDIDO", function(1, validar));
    registry.add(pkg + "GERA_PEDIDO_DISTRIBUICAO_REDE", procedure({ParamMode::In}, geraDistribuicao));
    registry.add(pkg + "DESFAZ_PEDIDO_DISTRIB_REDE", procedure({ParamMode::In}, desfazDistribuicao));
    registry.add(pkg + "CANCELAR", procedure({ParamMode::In, ParamMode::In, ParamMode::In}, cancelar));
    registry.add(pkg + "MOVER_PEDIDO_EMPRESA", procedure({ParamMode::In, ParamMode::In}, moverEmpresa));
    registry.add(pkg + "ATUALIZA_PERC_PRE_AUTORIZACAO", procedure({ParamMode::In}, atualizaPercPreAutorizacao));
    registry.add(pkg + "BUSCA_VALOR_PRE_AUTORIZACAO", function(1, buscaValorPreAutorizacao));
    registry.add(pkg + "INSERIR_NOTIFICACAO_LINK_PGTO", procedure({ParamMode::In}, inserirNotificacaoLink));
    registry.add(pkg + "VENCIMENTO_TITULOS", function(3, vencimentoTitulos));
    registry.add(pkg + "COMISSAO", function(3, comissao));
    registry.add(pkg + "ADIANTA_ORDEM_CARREGAMENTO",
                 procedure({ParamMode::In, ParamMode::In},
                           [](ora::Session& s, std::vector<Variant>& a) { moveLoadingOrder(s, a, -1); }));
    registry.add(pkg + "RETARDA_ORDEM_CARREGAMENTO",
                 procedure({ParamMode::In, ParamMode::In},
                           [](ora::Session& s, std::vector<Variant>& a) { moveLoadingOrder(s, a, +1); }));
}

}  // namespace erpdb::packages

#include "erpdb/demo/CabecalhoDemo.h"

#include "platform/base/DateTime.h"
#include "platform/base/Variant.h"
#include "platform/db/engine/Session.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace erpdb::demo {

using base::Variant;

namespace {

Variant text(const QString& s) { return Variant::FromText(s); }
Variant num(double v) { return Variant::FromFloat(v); }

class Passo {
public:
    explicit Passo(ora::Session& s) : s_(s) {}
    ora::ExecResult exec(const QString& sql, const std::vector<std::pair<const char*, Variant>>& values = {}) {
        ora::Binds b;
        for (const auto& [name, v] : values) b.set(QString::fromLatin1(name), v);
        return s_.execute(sql, b);
    }
    Variant scalar(const QString& sql, const std::vector<std::pair<const char*, Variant>>& values = {}) {
        const ora::ExecResult r = exec(sql, values);
        return r.resultSet.rows.empty() ? Variant() : r.resultSet.rows.at(0).at(0);
    }
    // The next free key of a table (sequences move past the demo's keys at the end).
    int next(const char* table, const char* column) {
        return int(scalar(QStringLiteral("SELECT NVL(MAX(%1), 0) + 1 FROM %2").arg(QLatin1String(column), QLatin1String(table))).toInt());
    }

private:
    ora::Session& s_;
};

}  // namespace

int createCabecalhoDemo(ora::Session& session, const QString& hostUser) {
    Passo s(session);
    const Variant representante = s.scalar(QStringLiteral(
        "SELECT R.CODIGO_REPRESENTANTE FROM TORQA_FIN.REPRESENTANTE R WHERE R.CODIGO_REPRESENTANTE = 501"));
    if (representante.isNull()) return 0;
    // the host's user may type orders of every region
    s.exec(QStringLiteral("INSERT INTO TORQA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) "
                          "SELECT R.SEQUENCIAL_REGIAO_VENDA, :USUARIO FROM TORQA_FIN.REGIAO_VENDA R "
                          "WHERE NOT EXISTS (SELECT 1 FROM TORQA_FIN.REGIAO_USUARIO U "
                          "WHERE U.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA AND U.USUARIO = :USUARIO)"),
           {{"USUARIO", text(hostUser.toUpper())}});

    // the credit situation and its two conditions
    const int situacao = s.next("TORQA_FIN.SITUACAO_CLIENTE", "SEQUENCIAL_SITUACAO_CLIENTE");
    s.exec(QStringLiteral("INSERT INTO TORQA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, DESCRICAO, BLOQUEIA_PEDIDO) "
                          "VALUES (:S, 'DIGITAÇÃO DE PEDIDOS', 0)"),
           {{"S", num(situacao)}});
    const QString condicao = QStringLiteral(
        "INSERT INTO TORQA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_SITUACAO_CLIENTE, SEQUENCIAL_CONDICAO_PAGAMENTO, PRINCIPAL) "
        "SELECT :S, P.SEQUENCIAL_CONDICAO_PAGAMENTO, :PRINCIPAL FROM TORQA_VEN.CONDICAO_PAGAMENTO P "
        "WHERE P.CODIGO_CONDICAO_PAGAMENTO = :CODIGO");
    s.exec(condicao, {{"S", num(situacao)}, {"PRINCIPAL", num(1)}, {"CODIGO", text(QStringLiteral("14"))}});
    s.exec(condicao, {{"S", num(situacao)}, {"PRINCIPAL", num(0)}, {"CODIGO", text(QStringLiteral("2128"))}});

    // the representative's four tables
    struct Tabela {
        const char* descricao;
        const char* tipo;
        bool doCliente;
        int padrao;
    };
    const Tabela tabelas[] = {
        {"TABELA ÚNICA DIGITAÇÃO", "UN", true, 1},
        {"TABELA POR ITEM DIGITAÇÃO", "CO", true, 0},
        {"TABELA CONDIÇÃO DIGITAÇÃO", "CA", false, 0},
        {"TABELA BLOQUEADA DIGITAÇÃO", "CA", true, 0},
    };
    const int entidade = s.next("TORQA_VEN.ENTIDADE", "ID_ENTIDADE");
    const int codigo = std::max(s.next("TORQA_VEN.ENTIDADE", "CODIGO_ENTIDADE"), s.next("TORQA_FIN.CLIENTE", "CODIGO_CLIENTE"));
    std::vector<int> chaves;
    for (const Tabela& t : tabelas) {
        const int seq = s.next("TORQA_VEN.TABELA_PRECO", "SEQUENCIAL_TABELA_PRECO");
        const int numero = s.next("TORQA_VEN.TABELA_PRECO", "NUMERO_TABELA");
        chaves.push_back(seq);
        s.exec(QStringLiteral("INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, "
                              "DESCRICAO, TIPO_PRECO, TIPO_QTDE_NEGOCIADA, VARIACAO_UNIDADE_VENDIDA, CANCELADO) "
                              "VALUES (:SEQ, :NUMERO, 1, :DESCRICAO, :TIPO, 'I', 0, 0)"),
               {{"SEQ", num(seq)}, {"NUMERO", num(numero)}, {"DESCRICAO", text(QString::fromUtf8(t.descricao))},
                {"TIPO", text(QString::fromLatin1(t.tipo))}});
        s.exec(QStringLiteral("INSERT INTO TORQA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) "
                              "VALUES (:SEQ, 501)"),
               {{"SEQ", num(seq)}});
    }
    // 'CO': priced per item for "14"; 'CA': "14" and "AV"; the blocked one: blocked after a release
    s.exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, "
                          "SEQUENCIAL_CONDICAO_PAGAMENTO, PRECO) SELECT :SEQ, PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, "
                          "P.SEQUENCIAL_CONDICAO_PAGAMENTO, 32.9 FROM TORQA_VEN.PRODUTO PR, TORQA_VEN.CONDICAO_PAGAMENTO P "
                          "WHERE P.CODIGO_CONDICAO_PAGAMENTO = '14' AND PR.SEQUENCIAL_PRODUTO = "
                          "(SELECT MIN(X.SEQUENCIAL_PRODUTO) FROM TORQA_VEN.PRODUTO X)"),
           {{"SEQ", num(chaves[1])}});
    for (const char* c : {"14", "AV"})
        s.exec(QStringLiteral("INSERT INTO TORQA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, "
                              "SEQUENCIAL_CONDICAO_PAGAMENTO) SELECT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, "
                              "P.SEQUENCIAL_CONDICAO_PAGAMENTO FROM TORQA_VEN.TABELA_PRECO T, TORQA_VEN.CONDICAO_PAGAMENTO P "
                              "WHERE T.SEQUENCIAL_TABELA_PRECO = :SEQ AND P.CODIGO_CONDICAO_PAGAMENTO = :CODIGO"),
               {{"SEQ", num(chaves[2])}, {"CODIGO", text(QString::fromLatin1(c))}});
    const int ocorrencia = s.next("TORQA_VEN.OCORRENCIA_TABELA_PRECO", "ID_OCORRENCIA_TABELA_PRECO");
    const QString insereOcorrencia = QStringLiteral(
        "INSERT INTO TORQA_VEN.OCORRENCIA_TABELA_PRECO (ID_OCORRENCIA_TABELA_PRECO, SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, "
        "DATA, SITUACAO, USUARIO) SELECT :ID, T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, :DATA, :SITUACAO, 'SUPERVISOR' "
        "FROM TORQA_VEN.TABELA_PRECO T WHERE T.SEQUENCIAL_TABELA_PRECO = :SEQ");
    s.exec(insereOcorrencia, {{"ID", num(ocorrencia)}, {"DATA", Variant::FromDate(base::EncodeDate(2025, 1, 10))},
                              {"SITUACAO", text(QStringLiteral("L"))}, {"SEQ", num(chaves[3])}});
    s.exec(insereOcorrencia, {{"ID", num(ocorrencia + 1)}, {"DATA", Variant::FromDate(base::EncodeDate(2025, 2, 10))},
                              {"SITUACAO", text(QStringLiteral("B"))}, {"SEQ", num(chaves[3])}});

    // the client, in the representative's region, at an address that can be invoiced
    const Variant regiao = s.scalar(QStringLiteral(
        "SELECT MIN(SEQUENCIAL_REGIAO_VENDA) FROM TORQA_FIN.REGIAO_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 501"));
    const Variant cep = s.scalar(QStringLiteral(
        "SELECT MIN(C.CEP) FROM TORQA_FIN.CEP C, TORQA_FIN.CIDADE CI WHERE CI.ID_CIDADE = C.CODIGO_CIDADE "
        "AND CI.CODIGO_MUNICIPIO_IBGE IS NOT NULL"));
    const Variant uf = s.scalar(QStringLiteral("SELECT MIN(CI.UF) FROM TORQA_FIN.CEP C, TORQA_FIN.CIDADE CI "
                                               "WHERE CI.ID_CIDADE = C.CODIGO_CIDADE AND C.CEP = :CEP"),
                                {{"CEP", cep}});
    s.exec(QStringLiteral("INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, TIPO_PESSOA, CPF_CNPJ, "
                          "INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO, UF, CEP, ATIVA) VALUES (:ID, :CODIGO, "
                          "'Empório da Digitação Ltda', 'Empório da Digitação', 'J', '11.222.333/0001-81', '283111222', "
                          "'Rua das Tabelas', '22', 'Centro', :UF, :CEP, 1)"),
           {{"ID", num(entidade)}, {"CODIGO", num(codigo)}, {"UF", uf}, {"CEP", cep}});
    s.exec(QStringLiteral("INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, TIPO_PESSOA, CGC, "
                          "INSCRICAO_ESTADUAL, UF, CEP, SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (:CODIGO, "
                          ":ID, 'Empório da Digitação Ltda', 'J', '11222333000181', '283111222', :UF, :CEP, :REGIAO, :SITUACAO)"),
           {{"CODIGO", num(codigo)}, {"ID", num(entidade)}, {"UF", uf}, {"CEP", cep}, {"REGIAO", regiao},
            {"SITUACAO", num(situacao)}});
    s.exec(QStringLiteral("INSERT INTO TORQA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE, "
                          "CODIGO_ENTIDADE_CLIENTE) VALUES (:CODIGO, 501, :CODIGO)"),
           {{"CODIGO", num(codigo)}});
    for (size_t i = 0; i < std::size(tabelas); ++i)
        if (tabelas[i].doCliente)
            s.exec(QStringLiteral("INSERT INTO TORQA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, "
                                  "NUMERO_TABELA, CODIGO_EMPRESA, PADRAO) SELECT :CODIGO, T.SEQUENCIAL_TABELA_PRECO, "
                                  "T.NUMERO_TABELA, 1, :PADRAO FROM TORQA_VEN.TABELA_PRECO T WHERE T.SEQUENCIAL_TABELA_PRECO = :SEQ"),
                   {{"CODIGO", num(codigo)}, {"PADRAO", num(tabelas[i].padrao)}, {"SEQ", num(chaves[i])}});
    for (const auto& [tipo, padrao] : {std::pair{"BO", 1}, std::pair{"DI", 0}})
        s.exec(QStringLiteral("INSERT INTO TORQA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA, PADRAO) "
                              "SELECT :CODIGO, MIN(E.ID_ESPECIE_COBRANCA), :PADRAO FROM TORQA_FIN.ESPECIE_COBRANCA E "
                              "WHERE E.TIPO = :TIPO"),
               {{"CODIGO", num(codigo)}, {"PADRAO", num(padrao)}, {"TIPO", text(QString::fromLatin1(tipo))}});
    s.exec(QStringLiteral("INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO_CLIENTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE) "
                          "SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO, :CODIGO FROM TORQA_VEN.CATEGORIA_PEDIDO C "
                          "WHERE C.DESCRICAO = 'Bonificação'"),
           {{"CODIGO", num(codigo)}});
    return codigo;
}

}  // namespace erpdb::demo

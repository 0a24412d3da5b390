#pragma once
// A company with the rows a load list needs (customer, representative, price table, payment
// condition, category, species, region, team and a product), orders made to measure, and the
// assignment screens driven without the order list: their context is set by the test.
#include "module/orders/list/U_Adiciona_Pedido_Romaneio.h"
#include "module/orders/list/U_Adiciona_Pedido_Romaneio_Carregamento.h"
#include "platform/ui/DBGrid.h"
#include "tests/module/framework/ErpFixture.h"

#include <QItemSelectionModel>
#include <QTableView>

#include <initializer_list>
#include <set>

namespace romaneiotest {

class RomaneioTest : public frameworktest::ErpTest {
protected:
    void SetUp() override {
        ErpTest::SetUp();
        usuario = value(QStringLiteral("SELECT USER FROM DUAL")).toString();
        for (const char* sql : {
                 "INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, ID_ENTIDADE, ALTERAR_PEDIDOS, "
                 "VISUALIZA_PEDIDOS_USUARIO, PERMITE_GERAR_ROM_TELA_PEDIDO, LIBERA_PEDIDO_SEM_SINTEGRA) "
                 "VALUES (1, 'Host', USER, 900, 0, 0, 1, 1)",
                 "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, TIPO_PESSOA, CPF_CNPJ, "
                 "ENDERECO, NUMERO, CIDADE, UF, CEP, BAIRRO) VALUES (1, 10, 'Cliente Um Ltda', 'Cliente Um', 'J', "
                 "'11222333000181', 'Rua A', '10', 'Chapecó', 'SC', '89800000', 'Centro')",
                 "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, TIPO_PESSOA) "
                 "VALUES (2, 7, 'Representante', 'Rep', 'J')",
                 "INSERT INTO TORQA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, DESCRICAO) VALUES (1, 'Ativo')",
                 "INSERT INTO TORQA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (1, 'Oeste')",
                 "INSERT INTO TORQA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (2, 'Leste')",
                 "INSERT INTO TORQA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (1, USER)",
                 "INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA, TIPO_PESSOA, CGC, "
                 "UF, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (10, 1, 'Cliente Um Ltda', 'Cliente Um', 'J', '11222333000181', "
                 "'SC', 1)",
                 "INSERT INTO TORQA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, COMPOSICAO) VALUES (1, 'Padrão', 'S')",
                 "INSERT INTO TORQA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, COMPOSICAO) VALUES (2, 'Repasse', 'R')",
                 "INSERT INTO TORQA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL, ID_TIPO_COMISSAO) "
                 "VALUES (7, 2, 'Representante', 1)",
                 "INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, DESCRICAO) "
                 "VALUES (4, 40, 1, 'Tabela')",
                 "INSERT INTO TORQA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, "
                 "DESCRICAO) VALUES (5, '30', '30 dias')",
                 "INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, CODIGO_OBJETO_CUSTO) "
                 "VALUES (3, 'Venda', NULL)",
                 "INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, CODIGO_OBJETO_CUSTO) "
                 "VALUES (8, 'Venda com custo', 77)",
                 "INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (1, 'Boleto', 'CO')",
                 "INSERT INTO TORQA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (1, 'E1', 'Equipe 1')",
                 "INSERT INTO TORQA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) VALUES (1, USER)",
                 "INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, PESO_BRUTO, "
                 "CODIGO_UNIDADE_MEDIDA) VALUES (1, 'P1', 'Picanha', 2, 2.5, 'KG')",
             })
            exec(QString::fromUtf8(sql));
        contexto.CodigoEmpresa = 1;
        contexto.Data = base::EncodeDate(2026, 1, 1);
        contexto.DataFinal = base::EncodeDate(2026, 12, 31);
        log.clear();
    }

    // A closed, approved order of company 1 with one item of 10 kg at 5; `altera` (a SET list)
    // changes it afterwards.
    void pedido(int chave, const QString& altera = QString()) {
        exec(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                            "CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, "
                            "SEQUENCIAL_CATEGORIA_PEDIDO, ID_ESPECIE_COBRANCA, SEQUENCIAL_REGIAO_VENDA, ID_EQUIPE_VENDA, "
                            "DATA_EMISSAO, DATA_ENTREGA, USUARIO_DIGITACAO, ORDEM_CARREGAMENTO, CODIGO_MODALIDADE_FRETE, "
                            "FECHADO, SITUACAO) VALUES (%1, %1, 1, 10, 7, 4, 5, 3, 1, 1, 1, TO_DATE('16/03/2026', 'DD/MM/YYYY'), "
                            "TO_DATE('20/03/2026', 'DD/MM/YYYY'), USER, 0, 1, 1, 'A')")
                 .arg(chave));
        exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
                            "QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (%1, %1, 1, 10, 5, 'P')")
                 .arg(chave));
        if (!altera.isEmpty())
            exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET %1 WHERE SEQUENCIAL_PEDIDO = %2").arg(altera).arg(chave));
    }
    void pedidos(std::initializer_list<int> chaves) {
        for (int c : chaves) pedido(c);
    }
    // A load list of company 1 by this user, with its orders and their loading order.
    void romaneio(int numero, std::initializer_list<std::pair<int, int>> pedidoOrdem, const QString& colunas = QString(),
                  const QString& valores = QString()) {
        exec(QStringLiteral("INSERT INTO TORQA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, USUARIO_VISTO, "
                            "SEQUENCIAL_REGIAO_VENDA%2) VALUES (%1, 1, SYSDATE, USER, 1%3)")
                 .arg(numero)
                 .arg(colunas.isEmpty() ? QString() : QStringLiteral(", ") + colunas)
                 .arg(valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
        for (auto [p, o] : pedidoOrdem) {
            pedido(p);
            exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = %1, ORDEM_CARREGAMENTO = %2 "
                                "WHERE SEQUENCIAL_PEDIDO = %3")
                     .arg(numero)
                     .arg(o)
                     .arg(p));
        }
    }

    // "pedido:ordem" of the orders of a list, by order number.
    QString ordens(int numero) {
        const ora::ExecResult r = session->execute(
            QStringLiteral("SELECT SEQUENCIAL_PEDIDO, ORDEM_CARREGAMENTO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = %1 "
                           "ORDER BY SEQUENCIAL_PEDIDO")
                .arg(numero));
        QStringList out;
        for (const auto& row : r.resultSet.rows)
            out << row[0].toString() + QLatin1Char(':') + (row[1].isNull() ? QStringLiteral("null") : row[1].toString());
        return out.join(QLatin1Char(' '));
    }
    base::Variant romaneioDe(int pedidoChave) {
        return value(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = %1").arg(pedidoChave));
    }

    // The screen shown on this fixture's context (region mode unless told).
    void prepara(TF_AdicionaPedidoRomaneio& f, const QString& filtro = QStringLiteral("R")) {
        f.LeContexto = [this] { return contexto; };
        f.vFiltro_digitacao_pedido = filtro;
        f.FormShow(&f);
    }
    static void seleciona(ui::TDBGrid* g, std::initializer_list<int> chaves) {
        const std::set<int> quer(chaves);
        g->ClearSelection();
        for (int row = 0; row < g->RowCount(); ++row)
            if (quer.count(int(g->RowValue(row, QStringLiteral("SEQUENCIAL_PEDIDO")).toFloat())))
                g->View()->selectionModel()->select(g->View()->model()->index(row, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    static QStringList candidatos(TF_AdicionaPedidoRomaneio& f) {
        QStringList out;
        for (f.Q_Pedidos.First(); !f.Q_Pedidos.Eof(); f.Q_Pedidos.Next())
            out << f.Q_Pedidos.FieldByName("SEQUENCIAL_PEDIDO")->AsString();
        f.Q_Pedidos.First();
        return out;
    }

    QString usuario;
    TContextoLista contexto;
};

}  // namespace romaneiotest

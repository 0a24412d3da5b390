#pragma once
// A fresh ERP database per test, attached as the module's "Data_Base", with helpers to put
// the few rows a case needs.
#include "platform/db/Database.h"
#include "platform/db/engine/Session.h"
#include "tests/support/FreshErpDatabase.h"

#include <gtest/gtest.h>

#include <QString>
#include <memory>

namespace printing::testing {

class PrintingDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        session_ = testsupport::FreshErpDatabase::InMemory().takeSession();
        database_.SetDatabaseName(QStringLiteral("Data_Base"));
        database_.SetHandle(session_.get());
    }

    void TearDown() override { database_.SetHandle(nullptr); }

    ora::Session& session() { return *session_; }
    void exec(const QString& sql) { session_->execute(sql); }

    base::Variant scalar(const QString& sql) {
        const ora::ExecResult r = session_->execute(sql);
        if (r.resultSet.rows.empty() || r.resultSet.rows.front().empty())
            return {};
        return r.resultSet.rows.front().front();
    }

    void setBillingMethod(const QString& method) {
        ora::Binds b;
        b.set(QStringLiteral("M"), base::Variant::FromText(method));
        session_->execute(QStringLiteral("UPDATE TORQA.CONFIG_TORQA SET CALCULO_FATURAMENTO = :M"), b);
    }

    void company(int codigo, int sif) {
        exec(QStringLiteral("INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF, CIDADE, UF) "
                            "VALUES (%1, 'Empresa %1', %2, 'Cidade %1', 'MS')")
                 .arg(codigo)
                 .arg(sif));
    }

    void product(int seq, const QString& descricao, int comestivel) {
        ora::Binds b;
        b.set(QStringLiteral("D"), base::Variant::FromText(descricao));
        session_->execute(QStringLiteral("INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
                                         "COMESTIVEL, NATUREZA_VOLUME) VALUES (%1, 'P%1', :D, %2, 'CAIXA')")
                              .arg(seq)
                              .arg(comestivel),
                          b);
    }

    void order(int seq, int empresa) {
        exec(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE) "
                            "VALUES (%1, %2, 1)")
                 .arg(seq)
                 .arg(empresa));
    }

    void item(int seq, int pedido, int produto) {
        exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                            "SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_PESO) VALUES (%1, %2, %3, 10, 250)")
                 .arg(seq)
                 .arg(pedido)
                 .arg(produto));
    }

    // A batch of an order item produced under `sif`, through its own ITEM_PEDIDO_LOTE row.
    void batch(int id, int itemPedido, int produto, const QString& sif) {
        exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) "
                            "VALUES (%1, %2)")
                 .arg(id)
                 .arg(itemPedido));
        exec(QStringLiteral("INSERT INTO TORQA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_PEDIDO_LOTE, "
                            "SEQUENCIAL_PRODUTO, CODIGO_SIF) VALUES (%1, %1, %2, '%3')")
                 .arg(id)
                 .arg(produto)
                 .arg(sif));
    }

    void invoice(int seq, int pedido, const std::vector<int>& produtos) {
        exec(QStringLiteral("INSERT INTO TORQA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, "
                            "SEQUENCIAL_PEDIDO, NOTA_SAIDA, SERIE) VALUES (%1, 1, %2, %1, '1')")
                 .arg(seq)
                 .arg(pedido));
        int n = 0;
        for (int p : produtos)
            exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA, "
                                "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES (%1, %2, %3, 1, 1)")
                     .arg(seq * 100 + ++n)
                     .arg(seq)
                     .arg(p));
    }

    void chooseOrders(const std::vector<int>& pedidos, int chave = 0) {
        for (int p : pedidos)
            exec(QStringLiteral("INSERT INTO TORQA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (%1, %2)").arg(chave).arg(p));
    }

private:
    std::unique_ptr<ora::Session> session_;
    db::TDatabase database_;
};

}  // namespace printing::testing

#include "erpdb/demo/CreditoDemo.h"

#include "erpdb/demo/DemoGenerator.h"
#include "platform/base/DateTime.h"
#include "platform/base/Variant.h"
#include "platform/db/engine/Session.h"

#include <QString>

namespace erpdb::demo {

using base::Variant;

namespace {

Variant scalar(ora::Session& s, const QString& sql, ora::Binds b = {}) {
    const ora::ExecResult r = s.execute(sql, b);
    return r.resultSet.rows.empty() ? Variant() : r.resultSet.rows.at(0).at(0);
}

int proxima(ora::Session& s, const char* tabela, const char* coluna) {
    return int(scalar(s, QStringLiteral("SELECT NVL(MAX(%1), 0) + 1 FROM %2").arg(QLatin1String(coluna), QLatin1String(tabela)))
                   .toInt());
}

}  // namespace

void createCreditoDemo(ora::Session& s, uint64_t seed) {
    DemoRandom rng(seed ^ 0x4352454449544FULL);  // "CREDITO"
    // the chain: the head office (its own CNPJ is the chain's) limits each order of the chain;
    // its branches are limited per day and held to their limits
    s.execute(QStringLiteral("UPDATE TORQA_FIN.CLIENTE SET LIMITE_PEDIDO = 500000 "
                             "WHERE CGC_MATRIZ IS NOT NULL AND CGC = CGC_MATRIZ AND LIMITE_PEDIDO IS NULL"));
    s.execute(QStringLiteral("UPDATE TORQA_FIN.CLIENTE SET TIPO_LIMITE_PEDIDO = 'D', LIMITE_PEDIDO = 0, BLOQUEIO_LIMITE = 1 "
                             "WHERE CGC_MATRIZ IS NOT NULL AND CGC <> CGC_MATRIZ AND TIPO_LIMITE_PEDIDO IS NULL"));
    // the sections name the company's first price table
    s.execute(QStringLiteral("UPDATE TORQA_VEN.SECAO_COMERCIAL_CLIENTE SC SET SEQUENCIAL_TABELA_PRECO = "
                             "(SELECT MIN(T.SEQUENCIAL_TABELA_PRECO) FROM TORQA_VEN.TABELA_PRECO T "
                             "WHERE T.CODIGO_EMPRESA = SC.CODIGO_EMPRESA) WHERE SC.SEQUENCIAL_TABELA_PRECO IS NULL"));
    // clients with a freight modality of their own: about one in four, charged to the client
    const ora::ExecResult clientes =
        s.execute(QStringLiteral("SELECT CODIGO_CLIENTE FROM TORQA_FIN.CLIENTE WHERE CODIGO_MODALIDADE_FRETE IS NULL "
                                 "ORDER BY CODIGO_CLIENTE"));
    for (const auto& linha : clientes.resultSet.rows) {
        if (rng.below(4) != 0) continue;
        ora::Binds b;
        b.set(QStringLiteral("C"), linha.at(0));
        b.set(QStringLiteral("M"), Variant::FromInt(rng.below(2) == 0 ? 0 : 3));
        s.execute(QStringLiteral("UPDATE TORQA_FIN.CLIENTE SET CODIGO_MODALIDADE_FRETE = :M, COBRAR_FRETE_VENDA = 1 "
                                 "WHERE CODIGO_CLIENTE = :C"),
                  b);
    }
    // NF-e layout versions of the companies that have NF-e parameters: the first offers every
    // modality, the second not 3 and 4 (without parameters a company offers neither)
    for (const auto& [empresa, versao] : {std::pair{1, "4.00"}, std::pair{2, "3.10"}}) {
        ora::Binds b;
        b.set(QStringLiteral("E"), Variant::FromInt(empresa));
        b.set(QStringLiteral("V"), Variant::FromText(QString::fromLatin1(versao)));
        s.execute(QStringLiteral("UPDATE TORQA_NFE.PARAMETROS SET VERSAO_XML_NFE = :V "
                                 "WHERE CODIGO_EMPRESA = :E AND VERSAO_XML_NFE IS NULL"),
                  b);
    }
    // kinds of credit analysis
    for (const auto& [id, descricao] : {std::pair{1, "ANÁLISE INTERNA"}, std::pair{2, "ANÁLISE EXTERNA"}}) {
        ora::Binds b;
        b.set(QStringLiteral("I"), Variant::FromInt(id));
        b.set(QStringLiteral("D"), Variant::FromText(QString::fromUtf8(descricao)));
        if (scalar(s, QStringLiteral("SELECT COUNT(*) FROM TORQA_FIN.TIPO_ANALISE_CREDITO WHERE ID_TIPO_ANALISE_CREDITO = :I"), b)
                .toInt() == 0)
            s.execute(QStringLiteral("INSERT INTO TORQA_FIN.TIPO_ANALISE_CREDITO (ID_TIPO_ANALISE_CREDITO, DESCRICAO) VALUES (:I, :D)"),
                      b);
    }
    // an open return invoice of the first chain branch, on an entry category that asks for an
    // occurrence report
    const Variant filial = scalar(s, QStringLiteral("SELECT MIN(CODIGO_CLIENTE) FROM TORQA_FIN.CLIENTE "
                                                    "WHERE CGC_MATRIZ IS NOT NULL AND CGC <> CGC_MATRIZ"));
    if (filial.isNull()) return;
    const int categoria = proxima(s, "TORQA_MAT.CATEGORIA_NOTA_ENTRADA", "SEQUENCIAL_CATEGORIA_NOTA_ENTRADA");
    ora::Binds b;
    b.set(QStringLiteral("K"), Variant::FromInt(categoria));
    s.execute(QStringLiteral("INSERT INTO TORQA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_NOTA_ENTRADA, DESCRICAO, "
                             "SOLICITAR_BOLETIM_OCORRENCIA) VALUES (:K, 'DEVOLUÇÃO DE VENDA', 1)"),
              b);
    b.set(QStringLiteral("N"), Variant::FromInt(proxima(s, "TORQA_MAT.NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA")));
    b.set(QStringLiteral("C"), filial);
    b.set(QStringLiteral("D"), Variant::FromDate(base::EncodeDate(2026, 3, 10)));
    s.execute(QStringLiteral("INSERT INTO TORQA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                             "NOTA_ENTRADA, ESPECIE, SERIE, SITUACAO, DATA_EMISSAO, DATA_ENTRADA, "
                             "SEQUENCIAL_CATEGORIA_NOTA_ENTRADA) VALUES (:N, 1, :C, 88123, 'NFE', '1', 'A', :D, :D, :K)"),
              b);
}

}  // namespace erpdb::demo

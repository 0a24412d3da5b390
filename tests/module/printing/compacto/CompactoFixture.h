#pragma once
// A filled host print form over a fresh ERP database, for the compact layouts: orders with
// invoiced products (edible or inedible), a report query with every column the layouts read,
// the edits a user fills in, and a print that records RDprint1's job with the clock pinned.
#include "module/printing/PrintExports.h"
#include "platform/base/Clock.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/hostforms/PrintForms.h"
#include "platform/print/Dump.h"
#include "platform/ui/Scripted.h"
#include "tests/module/printing/PrintingFixture.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace printing::testing {

// Printed on 05/03/2027; the invoices are of 05/03/2026.
inline base::TDateTime HojeCompacto() { return base::EncodeDate(2027, 3, 5) + base::EncodeTime(10, 0, 0, 0); }

// A text of `n` characters made of words, cut anywhere.
inline QString Texto(int n) {
    const QString palavras = QStringLiteral("PRODUTO MANTIDO SOB REFRIGERACAO CONFORME INSPECAO FEDERAL LOTE ");
    QString t;
    while (t.size() < n) t += palavras;
    return t.left(n);
}

struct Carga {
    int linhas = 1;
    bool comestivel = true;
    QString observacao = {};  // the order's certificate observation
};

class Compacto : public PrintingDatabase {
public:
    using PrintingDatabase::exec;
    using PrintingDatabase::setBillingMethod;

    void SetUp() override {
        PrintingDatabase::SetUp();
        company(1, 1234);
        dialogs.OnFailure = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
        form = std::make_unique<hostforms::TF_CertificadoInspecao>();
        form->Q_Empresa->SQL.SetText(
            QStringLiteral("SELECT 'CAMPO GRANDE - MS' CIDADE, 'FRIGORIFICO EXEMPLO S.A.' NOME_EMPRESA FROM DUAL"));
        form->Q_Empresa->Open();
        dadosCertificado(0, 0);
        form->Q_SIF->SQL.SetText(QStringLiteral("SELECT '1234' SIF FROM DUAL UNION ALL SELECT '2345' SIF FROM DUAL"));
        form->Q_SIF->Open();
        form->edSerie->SetText(QStringLiteral("1"));
        form->edGrau1->SetText(QStringLiteral("-18"));
        form->edVias->SetValue(3);
        form->AdrockDateTimeEdit3->SetTime(base::EncodeTime(14, 30, 0, 0));
        form->AdrockRadioGroup1->SetItemIndex(1);
        form->NumeroDocumento = 555;
        // A print that never ends would fill pages forever: stop it loudly.
        form->RDprint1->OnNewPage = [](print::TRDprint*, int pagina) {
            if (pagina > 60) throw base::Exception(QStringLiteral("impressão sem fim"));
        };
    }

    void dadosCertificado(int imprime, int somaFrete) {
        form->Q_Verifica_Imprime_Dados->Close();
        form->Q_Verifica_Imprime_Dados->SQL.SetText(
            QStringLiteral("SELECT %1 IMPRIME_DADOS_CERTIFICADO, %2 SOMA_FRETE_NOTA FROM DUAL").arg(imprime).arg(somaFrete));
        form->Q_Verifica_Imprime_Dados->Open();
    }

    // Orders 10, 11, ... with their invoiced products, in print order; the report query opens
    // on them and the host's document fields are set as the host sets them.
    void carrega(const std::vector<Carga>& pedidos) {
        for (size_t k = 0; k < pedidos.size(); ++k) {
            const Carga& p = pedidos[k];
            const int pedido = 10 + int(k);
            order(pedido, 1);
            chooseOrders({pedido});
            ora::Binds b;
            b.set(QStringLiteral("OBS"), base::Variant::FromText(p.observacao));
            session().execute(
                QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET OBSERVACAO_CERTIFICADO = :OBS WHERE SEQUENCIAL_PEDIDO = %1")
                    .arg(pedido),
                b);
            const int nota = int(k) + 1;
            exec(QStringLiteral("INSERT INTO TORQA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, "
                                "SEQUENCIAL_PEDIDO, NOTA_SAIDA, SERIE, DATA_EMISSAO) VALUES (%1, 1, %2, %3, '1', "
                                "TO_DATE('05/03/2026', 'DD/MM/YYYY'))")
                     .arg(nota)
                     .arg(pedido)
                     .arg(4700 + nota));
            for (int i = 1; i <= p.linhas; ++i) {
                const int produto = pedido * 1000 + i;
                product(produto,
                        QStringLiteral("CORTE BOVINO %1 %2").arg(p.comestivel ? "RESFRIADO" : "INDUSTRIAL").arg(i),
                        p.comestivel ? 1 : 0);
                exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA, "
                                    "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES (%1, %2, %3, %4, %5)")
                         .arg(produto)
                         .arg(nota)
                         .arg(produto)
                         .arg(10 + i)
                         .arg(1000.5 + i));
            }
        }
        abreRelatorio();
    }

    // The report statement: `semValidade` first rows of each order carry no validity text.
    QString relatorio() const {
        return QStringLiteral(
                   "SELECT NOTA.SEQUENCIAL_PEDIDO, PROD.SEQUENCIAL_PRODUTO, PROD.DESCRICAO, ITEM.PESO, ITEM.QUANTIDADE,\n"
                   "       PROD.NATUREZA_VOLUME, '4701' NOTAS,\n"
                   "       'CONSIGNATARIO DO PEDIDO ' || P.SEQUENCIAL_PEDIDO CONSIGNATARIO,\n"
                   "       'DESTINO DO PEDIDO ' || P.SEQUENCIAL_PEDIDO DESTINO,\n"
                   "       'EMBARCADOR DA CARGA' EMBARCADOR, 'REMETENTE DA CARGA' REMETENTE,\n"
                   "       NOTA.DATA_EMISSAO, P.OBSERVACAO_CERTIFICADO, 'CAMPO GRANDE - MS' PONTO_EMBARQUE,\n"
                   "       'MARCA BOVINA' MARCA, '%1' ESTABELECIMENTO_ORIGEM, '1234' SIF,\n"
                   "       'QAB1C23' PLACA_VEICULO, 'PLACA QAB1C23' MEIO_TRANSPORTE, 'L-0042' NUMERO_LACRE,\n"
                   "       '06:15' HORA_LACRE, 'CAMPO GRANDE' CIDADE,\n"
                   "       CASE WHEN MOD(ITEM.SEQUENCIAL_ITEM_SAIDA, 1000) > %2\n"
                   "            THEN 'PROD 01/03/2026 VAL 01/03/2027' END PRODUCAO_VALIDADE_PRODUTO\n"
                   "  FROM TORQA_MAT.NOTA_SAIDA NOTA\n"
                   "  JOIN TORQA_VEN.ITEM_SAIDA_PRODUTO ITEM ON ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA\n"
                   "  JOIN TORQA_VEN.PRODUTO PROD ON PROD.SEQUENCIAL_PRODUTO = ITEM.SEQUENCIAL_PRODUTO\n"
                   "  JOIN TORQA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NOTA.SEQUENCIAL_PEDIDO\n"
                   " ORDER BY NOTA.SEQUENCIAL_PEDIDO, ITEM.SEQUENCIAL_ITEM_SAIDA")
            .arg(estabelecimentoOrigem)
            .arg(semValidade);
    }

    void abreRelatorio() { abreRelatorio(relatorio()); }

    void abreRelatorio(const QString& sql) {
        db::TQuery& q = *form->Q_Relatorio;
        q.Close();
        q.SQL.SetText(sql);
        q.Open();
        form->QuantidadeRegistros = q.RecordCount();
        form->Diversos = false;
        form->DiversosDefinido = false;
        q.First();
        if (!q.IsEmpty()) {
            form->ConsignatarioInicial = q.FieldByName("CONSIGNATARIO")->AsString();
            form->DestinoInicial = q.FieldByName("DESTINO")->AsString();
        }
        form->TotalQuantidadeRodape = 99;
        form->TotalPesoRodape = 9999.5;
    }

    const print::Job& imprime(const char* exportName) {
        base::PinnedClock clock(HojeCompacto());
        const printing::PrintRoutine routine = printing::FindPrintRoutine(exportName);
        EXPECT_NE(routine, nullptr) << exportName;
        hostforms::TF_CertificadoInspecao* variable = form.get();
        form->RDprint1->Abrir();
        try {
            routine(&variable);
        } catch (...) {
            form->RDprint1->Fechar();
            throw;
        }
        form->RDprint1->Fechar();
        return form->RDprint1->RecordedJob();
    }

    // The text placed at a cell of a page (1-based), if any.
    static std::optional<QString> em(const print::Job& job, int pagina, int linha, int coluna) {
        if (pagina < 1 || size_t(pagina) > job.pages.size()) return std::nullopt;
        for (const print::Placement& p : job.pages[size_t(pagina - 1)].placements)
            if (p.line == linha && p.column == coluna) return p.text;
        return std::nullopt;
    }

    // The placements of one line of a page, "column:text" joined by "|" in column order.
    static QString linha(const print::Job& job, int pagina, int linha) {
        std::vector<const print::Placement*> found;
        for (const print::Placement& p : job.pages.at(size_t(pagina - 1)).placements)
            if (p.line == linha) found.push_back(&p);
        std::stable_sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->column < b->column; });
        QStringList texts;
        for (const print::Placement* p : found) texts << QString::number(p->column) + QLatin1Char(':') + p->text;
        return texts.join(QLatin1Char('|'));
    }

    // The lines of a page holding `texto` anywhere.
    static std::vector<int> linhasCom(const print::Job& job, int pagina, const QString& texto) {
        std::vector<int> out;
        for (const print::Placement& p : job.pages.at(size_t(pagina - 1)).placements)
            if (p.text.contains(texto) && std::find(out.begin(), out.end(), p.line) == out.end()) out.push_back(p.line);
        std::sort(out.begin(), out.end());
        return out;
    }

    QString estabelecimentoOrigem = QString();
    int semValidade = 0;
    ui::ScriptedDialogs dialogs;
    std::unique_ptr<hostforms::TF_CertificadoInspecao> form;
};

}  // namespace printing::testing

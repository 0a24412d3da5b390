#pragma once
// A filled host print form over a fresh ERP database for the individual layouts of the Tirelo
// and Norvaka plants: invoices of orders on one load list, with their clients, products and
// vehicle, the order grid selecting them, and a print that records RDprint2's job with the
// clock pinned.
#include "module/printing/PrintExports.h"
#include "module/printing/common/ConsultasC1.h"
#include "platform/base/Clock.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Settings.h"
#include "platform/hostforms/PrintForms.h"
#include "platform/print/Dump.h"
#include "tests/module/printing/PrintingFixture.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace printing::testing {

inline base::TDateTime HojeC1() { return base::EncodeDate(2027, 3, 5) + base::EncodeTime(10, 0, 0, 0); }

inline QString TextoC1(int n) {
    const QString palavras = QStringLiteral("CARNE MANTIDA SOB REFRIGERACAO CONFORME INSPECAO FEDERAL LOTE ");
    QString t;
    while (t.size() < n) t += palavras;
    return t.left(n);
}

// One invoice of its own order: its number, client (1 or 2), product rows and situation.
struct NotaC1 {
    int numero = 101;
    int cliente = 1;
    int produtos = 1;
    QString situacao = QStringLiteral("I");
    QString observacao = {};  // the order's certificate observation
};

// An environment setting for the length of a test.
class SettingC1 {
public:
    SettingC1(const char* key, const QString& value) : name_(base::Settings::environmentName(QString::fromLatin1(key)).toLatin1()) {
        qputenv(name_.constData(), value.toUtf8());
    }
    ~SettingC1() { qunsetenv(name_.constData()); }

private:
    QByteArray name_;
};

class C1 : public PrintingDatabase {
public:
    void SetUp() override {
        PrintingDatabase::SetUp();
        exec(QStringLiteral("INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF, CIDADE, UF, ENDERECO, NUMERO, "
                            "ESTABELECIMENTO_ORIGEM) VALUES (1, 'FRIGORIFICO EXEMPLO S.A.', 1234, 'CAMPO GRANDE', 'MS', "
                            "'RODOVIA BR-163', 'KM 5', 'ESTABELECIMENTO EXEMPLO')"));
        exec(QStringLiteral("INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE, UF) "
                            "VALUES (3, 'COMERCIAL REMETENTE EXEMPLO LTDA', 'CAMPO GRANDE', 'MS')"));
        exec(QStringLiteral("INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CIDADE, UF, ENDERECO, NUMERO) "
                            "VALUES (1, 'CLIENTE UM LTDA', 'SAO PAULO', 'SP', 'RUA A', '10')"));
        exec(QStringLiteral("INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CIDADE, UF, ENDERECO, NUMERO) "
                            "VALUES (2, 'CLIENTE DOIS S.A.', 'CURITIBA', 'PR', 'RUA B', '20')"));
        exec(QStringLiteral("INSERT INTO TORQA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, PLACA) "
                            "VALUES (7, 'CAMINHAO BAU', 'QAB1C23')"));
        exec(QStringLiteral("INSERT INTO TORQA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA_SAIDA, "
                            "CODIGO_VEICULO, PLACA_VEICULO, NUMERO_LACRE) VALUES (1, 1, "
                            "TO_DATE('05/03/2026 06:15', 'DD/MM/YYYY HH24:MI'), 7, 'QAB1C23', 'L-0042')"));

        form = std::make_unique<hostforms::TF_CertificadoInspecao>();
        form->Q_Empresa->SQL.SetText(
            QStringLiteral("SELECT 'CAMPO GRANDE - MS' CIDADE, 'FRIGORIFICO EXEMPLO S.A.' NOME_EMPRESA FROM DUAL"));
        form->Q_Empresa->Open();
        form->edSerie->SetText(QStringLiteral("1"));
        form->edGrau1->SetText(QStringLiteral("-18"));
        form->edVias->SetValue(3);
        form->AdrockDateTimeEdit3->SetTime(base::EncodeTime(14, 30, 0, 0));
        form->RDprint2->TamanhoQteColunas = 136;
        form->RDprint2->FonteTamanhoPadrao = print::S17cpp;
        for (print::TRDprint* p : {form->RDprint1, form->RDprint2})
            p->OnNewPage = [](print::TRDprint*, int pagina) {
                if (pagina > 200) throw base::Exception(QStringLiteral("impressão sem fim"));
            };
    }

    // The invoices, each of its own order (10, 11, ...) on load list 1; key 0 and the order
    // grid hold every order; the host's report query is ConsultaPorNota, as a host report
    // with every column the layouts read.
    void carrega(const std::vector<NotaC1>& notas) {
        int item = 0;
        for (size_t k = 0; k < notas.size(); ++k) {
            const NotaC1& n = notas[k];
            const int pedido = 10 + int(k);
            ora::Binds b;
            b.set(QStringLiteral("OBS"), base::Variant::FromText(n.observacao));
            session().execute(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, "
                                             "CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, OBSERVACAO_CERTIFICADO) "
                                             "VALUES (%1, 1, %2, 1, :OBS)")
                                  .arg(pedido)
                                  .arg(n.cliente),
                              b);
            chooseOrders({pedido});
            exec(QStringLiteral("INSERT INTO TORQA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, "
                                "CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, NOTA_SAIDA, SERIE, SITUACAO, DATA_EMISSAO) "
                                "VALUES (%1, 1, %1, %2, 1, %3, '1', '%4', TO_DATE('05/03/2026', 'DD/MM/YYYY'))")
                     .arg(pedido)
                     .arg(n.cliente)
                     .arg(n.numero)
                     .arg(n.situacao));
            for (int i = 1; i <= n.produtos; ++i) {
                const int produto = pedido * 100 + i;
                exec(QStringLiteral("INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
                                    "DESCRICAO_CERTIFICADO, ESPECIE_VOLUME, SIF) VALUES (%1, 'P%1', 'PRODUTO %1', "
                                    "'CORTE BOVINO %2 DA NOTA %3', 'CAIXAS', 1234)")
                         .arg(produto)
                         .arg(i)
                         .arg(n.numero));
                exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA, "
                                    "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES (%1, %2, %3, %4, %5)")
                         .arg(++item)
                         .arg(pedido)
                         .arg(produto)
                         .arg(10 + i)
                         .arg(1000.5 + i));
            }
        }
        form->Q_Pedidos->Close();
        form->Q_Pedidos->SQL.SetText(QStringLiteral(
            "SELECT SEQUENCIAL_PEDIDO, OBSERVACAO_CERTIFICADO FROM TORQA_VEN.PEDIDO ORDER BY SEQUENCIAL_PEDIDO"));
        form->Q_Pedidos->Open();
        form->DBGrid2->SelectAll();
        abreRelatorio(ConsultaPorNota().join(QLatin1Char('\n')));
    }

    // The report query as the host opens it, with the document fields the host sets.
    void abreRelatorio(const QString& sql) {
        db::TQuery& q = *form->Q_Relatorio;
        q.Close();
        q.SQL.SetText(sql);
        q.Open();
        form->QuantidadeRegistros = q.RecordCount();
        form->Diversos = false;
        form->DiversosDefinido = false;
        q.First();
        form->ConsignatarioInicial = form->ConsignatarioDocumento = q.FieldByName("CONSIGNATARIO")->AsString();
        form->DestinoInicial = form->DestinoDocumento = q.FieldByName("DESTINO")->AsString();
    }

    // The host report of the Dravena, Yendrav, Praxilo and Lorvasi layouts: the invoices'
    // records with the company's columns and volumes.
    void relatorioC23() {
        QStringList consulta = ConsultaPorNotaObservacao();
        consulta.removeLast();  // its ORDER BY
        abreRelatorio(QStringLiteral("SELECT X.*, '1234' SIF_EMPRESA, 'FANTASIA EXEMPLO' NOME_FANTASIA, ") +
                      QString::number(codigoEmpresaRelatorio) + QStringLiteral(" CODIGO_EMPRESA,\n"
                                     "       X.QUANTIDADE NUMERO_VOLUMES, 'CAIXA DE PAPELAO' EMBALAGEM\n  FROM (") +
                      consulta.join(QLatin1Char('\n')) + QStringLiteral(") X\n ORDER BY NOTAS, CODIGO_PRODUTO"));
    }

    const print::Job& imprime(const char* exportName) {
        base::PinnedClock clock(HojeC1());
        const printing::PrintRoutine routine = printing::FindPrintRoutine(exportName);
        EXPECT_NE(routine, nullptr) << exportName;
        hostforms::TF_CertificadoInspecao* variable = form.get();
        form->RDprint1->Abrir();
        form->RDprint2->Abrir();
        try {
            routine(&variable);
        } catch (...) {
            form->RDprint1->Fechar();
            form->RDprint2->Fechar();
            throw;
        }
        form->RDprint1->Fechar();
        form->RDprint2->Fechar();
        // The job of the printer the layout used.
        return form->RDprint1->RecordedJob().placementCount ? form->RDprint1->RecordedJob() : form->RDprint2->RecordedJob();
    }

    static std::optional<QString> em(const print::Job& job, int pagina, int linha, int coluna) {
        if (pagina < 1 || size_t(pagina) > job.pages.size()) return std::nullopt;
        for (const print::Placement& p : job.pages[size_t(pagina - 1)].placements)
            if (p.line == linha && p.column == coluna) return p.text;
        return std::nullopt;
    }

    // The lines of a page holding `texto` anywhere.
    static std::vector<int> linhasCom(const print::Job& job, int pagina, const QString& texto) {
        std::vector<int> out;
        for (const print::Placement& p : job.pages.at(size_t(pagina - 1)).placements)
            if (p.text.contains(texto) && std::find(out.begin(), out.end(), p.line) == out.end()) out.push_back(p.line);
        std::sort(out.begin(), out.end());
        return out;
    }

    std::unique_ptr<hostforms::TF_CertificadoInspecao> form;
    int codigoEmpresaRelatorio = 1;
};

}  // namespace printing::testing

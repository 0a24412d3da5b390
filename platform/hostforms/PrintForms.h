#pragma once
// The host's print forms as the print routines of the module read them: the one contract that
// erp-host and the module share.
//
// The host creates a form (a subclass may add the host's own components: load-list grid, date
// range, buttons), opens its queries, sets the document-state fields, opens the print job and
// calls a print export with the address of its form variable (a `TF_CertificadoInspecao*` or
// `TF_CertificadoInspecaoAvulsa*`). The routine reads and writes only the members below and
// prints through the form's text printers. Tests and benches build these forms directly, so
// the routines also run without the host.
//
// Components are created by the constructors with their names, captions, initial texts and,
// for the text printers, the design settings the layouts rely on. Widgets belong to the form
// (Qt parent); queries and data sources are owned through unique_ptr.
//
// Queries keep the data-set semantics the routines rely on: after the last Next, fields still
// read the last row; an empty (open) query reads empty texts and zeros.
//
// The form methods of the printing rules (VerificaDiversos, RemoveQuebraLinha and the footers
// ImprimeRodape*) are declared here and defined by the module (module/printing/common), which
// carries them for the host as the forms' own units did; the host itself never calls them.
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

#include <QString>

#include <memory>

namespace hostforms {

// A numeric edit: the text is a number in the format settings of the process; Value() reads
// it (0 when it is not a number), SetValue writes it with Decimals decimals.
class TNumEdit : public ui::TEdit {
public:
    TNumEdit(QWidget* parent, const QString& name);
    QString ClassName() const override { return QStringLiteral("TNumEdit"); }

    int Decimals = 0;
    double Value() const;
    void SetValue(double value);
};

// Print form of the guides and certificates built from invoiced orders.
class TF_CertificadoInspecao : public ui::TForm {
public:
    explicit TF_CertificadoInspecao(QWidget* owner = nullptr);
    ~TF_CertificadoInspecao() override;

    // ---- queries (database "Data_Base")
    // Companies the user may see; current row: the document's company. Columns CIDADE
    // (city " - " state) and NOME_EMPRESA.
    std::unique_ptr<db::TQuery> Q_Empresa;
    // The report query: one row per product line of the document, as the layout expects it.
    std::unique_ptr<db::TQuery> Q_Relatorio;
    // Orders of the chosen load list (TORQA_VEN.V_PEDIDO): SEQUENCIAL_PEDIDO, OBSERVACAO_CERTIFICADO.
    std::unique_ptr<db::TQuery> Q_Pedidos;
    // Print options of the company (TORQA_VEN.PARAMETROS): IMPRIME_DADOS_CERTIFICADO, SOMA_FRETE_NOTA.
    std::unique_ptr<db::TQuery> Q_Verifica_Imprime_Dados;
    // Distinct SIF numbers of the plants whose batches fill the orders of key 0 of
    // TORQA.CLAUSULA_IN (the order's company's SIF for an order without batches). Column SIF.
    std::unique_ptr<db::TQuery> Q_SIF;
    std::unique_ptr<db::TDataSource> DS_Pedidos;  // Q_Pedidos, for DBGrid2 and DBMemo1

    // ---- text printers
    print::TRDprint* RDprint1;  // Epson, 44 x 136, 6 lpi, 17 cpi, SemAcento
    print::TRDprint* RDprint2;  // HP, 50 x 92, 6 lpi, 10 cpi, Transliterate

    // ---- controls
    ui::TDBGrid* DBGrid2;                  // orders of the load list, multi-selection
    ui::TRadioGroup* AdrockRadioGroup1;    // "Documentos": guide (0), certificate (1), additional certificate (2)
    ui::TEdit* edSerie;                    // "Série"
    ui::TEdit* edGrau1;                    // "Graus", initially "0"
    ui::TEdit* edGrau2;                    // initially "GRAUS"
    TNumEdit* edVias;                      // "Vias", no decimals
    ui::TEdit* edit_notas;                 // "Notas"
    ui::TEdit* edit_consignatario;         // "Consignatário"
    ui::TEdit* edit_destino;               // "Destino"
    ui::TCheckBox* CheckBox1;              // "Imprime Data de Validade"
    ui::TTimeEdit* AdrockDateTimeEdit3;    // "Hora Lacre" (hours and minutes)
    ui::TCheckBox* CheckBox2;              // "Com Desdobramento de Transferência"
    ui::TEdit* edtPontoEmbarque;           // transfer split tab: "Ponto Embarque"
    ui::TEdit* edtMarca;                   // "Marca ou Letreiro"
    ui::TEdit* edtEstabelecimentoOrigem;   // "Estabelecimento de Origem"
    ui::TEdit* edtRemetente;               // "Remetente"
    ui::TEdit* edtEmbarcador;              // "Embarcador"
    ui::TEdit* EdtSIF;                     // "SIF"
    ui::TDBMemo* DBMemo1;                  // OBSERVACAO_CERTIFICADO of Q_Pedidos
    ui::TMemo* Memo1;                      // "Observações Corpo"
    ui::TEdit* edObsGeral;                 // "Observação Geral", upper case
    ui::TEdit* edit_embarcador;            // "Embarcador"
    ui::TEdit* edit_remetente;             // "Remetente"
    ui::TDateEdit* edit_data_emissao;      // "Data Emissão"

    // ---- document-state fields (the order is the contract's)
    int MargemColuna = 0;
    bool Diversos = false;
    bool DiversosDefinido = false;
    QString ConsignatarioInicial;
    QString ConsignatarioAtual;
    QString DestinoInicial;
    QString DestinoAtual;
    double TotalQuantidadeRodape = 0;
    double TotalPesoRodape = 0;
    QString ConsignatarioDocumento;
    QString DestinoDocumento;
    double TotalQuantidade = 0;
    double TotalPeso = 0;
    int NumeroDocumento = 0;
    int QuantidadeRegistros = 0;
    int ModeloRodape = 0;

    // ---- methods carried by the module
    // The DIVERSOS decision, after a layout printed a row and moved Q_Relatorio on.
    void VerificaDiversos();
    // Each CR and LF becomes one blank; the length is kept.
    QString RemoveQuebraLinha(const QString& texto);
    // Footers of the compact layouts, printed on RDprint1.
    void ImprimeRodapeGuiaMuxeta();
    void ImprimeRodapeGuiaHelvorn();
    void ImprimeRodapeCertificadoHelvorn();
    void ImprimeRodapeGuiaLacreHelvorn();
    void ImprimeRodapeGuiaLacreOvrika();
};

// Print form of the loose documents, whose products and header the user types.
class TF_CertificadoInspecaoAvulsa : public ui::TForm {
public:
    explicit TF_CertificadoInspecaoAvulsa(QWidget* owner = nullptr);
    ~TF_CertificadoInspecaoAvulsa() override;

    // The typed products (torqa_ven.temp_certificado_avulsa with the product): DESCRICAO,
    // PESO, VOLUME, NATUREZA.
    std::unique_ptr<db::TQuery> Q_Certificado_Avulsa;
    // The company: DESCRICAO_CIDADE (city " - " state).
    std::unique_ptr<db::TQuery> Q_Empresa;

    print::TRDprint* RDprint1;  // Epson, 44 x 136, 6 lpi, 17 cpi, SemAcento

    ui::TRadioGroup* RadioGroup1;  // the document kind; the routines do not read it
    ui::TEdit* Edit1;   // "Marca ou Letreiro:" (not printed)
    ui::TEdit* Edit2;   // "Consignatário:"
    ui::TEdit* Edit3;   // "Meio de Transporte:", initially "PLACA: "
    ui::TEdit* Edit4;   // "Destino:"
    ui::TEdit* Edit5;   // "Hora de Lacração do veículo:", initially "00:00:00"
    ui::TEdit* Edit6;   // "Nº dop Lacre:"
    ui::TEdit* Edit7;   // "Quantidade de via(s):", initially "03"
    ui::TEdit* Edit8;   // "Nota Fiscal Nº "
    ui::TEdit* Edit9;   // "Série", initially "1"
    ui::TEdit* Edit10;  // "Graus", initially "0"
    ui::TEdit* Edit11;  // initially "GRAUS"
    ui::TEdit* Edit12;  // "Ponto de Embarque:"
    ui::TEdit* Edit13;  // "Remetente:"
    ui::TEdit* Edit14;  // "Estabelecimento de Origem:"
    ui::TEdit* Edit15;  // "Embarcador:"
    ui::TMemo* Memo1;   // "Observação"

    // Carried by the module: each CR and LF becomes one blank.
    QString RemoveQuebraLinha(const QString& texto);
};

}  // namespace hostforms

#include "platform/hostforms/PrintForms.h"

#include "platform/hostforms/Contract.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace hostforms {

int HostContractVersion() { return kContractVersion; }

void CheckContractVersions(int hostVersion, int moduleVersion) {
    if (hostVersion != moduleVersion)
        throw base::Exception(
            QStringLiteral("O programa usa a versão %1 do contrato dos formulários de impressão e o módulo "
                           "M51730_QX27064 a versão %2: instale o módulo feito para este programa.")
                .arg(hostVersion)
                .arg(moduleVersion));
}

namespace {

std::unique_ptr<db::TQuery> query(const QString& name) {
    auto q = std::make_unique<db::TQuery>();
    q->Name = name;
    return q;
}

print::TRDprint* printer(QObject* owner, const QString& name) {
    auto* p = new print::TRDprint(owner);
    p->setObjectName(name);
    return p;
}

// The design settings shared by the forms' Epson printers.
void epsonSettings(print::TRDprint* p) {
    p->Impressora = print::Epson;
    p->TamanhoQteLinhas = 44;
    p->TamanhoQteColunas = 136;
    p->TamanhoQteLPP = print::Seis;
    p->FonteTamanhoPadrao = print::S17cpp;
    p->Acentuacao = print::SemAcento;
    p->Orientacao = print::poPortrait;
    p->Margens = print::TMargens{10, 10, 10, 10};
    p->UsaGerenciadorImpr = true;
    p->PortaComunicacao = QStringLiteral("LPT1");
    p->NumerodeCopias = 1;
    p->OpcoesPreview.Preview = true;
}

template <class T>
T* row(QFormLayout* layout, QWidget* parent, const QString& caption, const QString& name) {
    auto* control = new T(parent, name);
    layout->addRow(caption, control);
    return control;
}

ui::TEdit* edit(QFormLayout* layout, QWidget* parent, const QString& caption, const QString& name,
                const QString& text = {}) {
    auto* e = row<ui::TEdit>(layout, parent, caption, name);
    e->SetText(text);
    return e;
}

}  // namespace

// ------------------------------------------------------------------ TNumEdit

TNumEdit::TNumEdit(QWidget* parent, const QString& name) : ui::TEdit(parent, name) {
    setAlignment(Qt::AlignRight);
}

double TNumEdit::Value() const {
    return base::StrToFloatDef(Text().trimmed().remove(base::DefaultFormatSettings().ThousandSeparator), 0);
}

void TNumEdit::SetValue(double value) {
    SetText(base::FormatFloat(Decimals > 0 ? QStringLiteral("0.") + QString(Decimals, QLatin1Char('0'))
                                           : QStringLiteral("0"),
                              value));
}

// ------------------------------------------------------------------ TF_CertificadoInspecao

TF_CertificadoInspecao::TF_CertificadoInspecao(QWidget* owner)
    : ui::TForm(owner, QStringLiteral("F_CertificadoInspecao")),
      Q_Empresa(query(QStringLiteral("Q_Empresa"))),
      Q_Relatorio(query(QStringLiteral("Q_Relatorio"))),
      Q_Pedidos(query(QStringLiteral("Q_Pedidos"))),
      Q_Verifica_Imprime_Dados(query(QStringLiteral("Q_Verifica_Imprime_Dados"))),
      Q_SIF(query(QStringLiteral("Q_SIF"))),
      DS_Pedidos(std::make_unique<db::TDataSource>(Q_Pedidos.get())) {
    SetCaption(QStringLiteral("Certificado de Inspeção"));
    DS_Pedidos->Name = QStringLiteral("DS_Pedidos");

    RDprint1 = printer(this, QStringLiteral("RDprint1"));
    epsonSettings(RDprint1);
    RDprint1->FonteGrafica = QStringLiteral("Courier New");
    RDprint1->ReduzParaCaber = true;

    RDprint2 = printer(this, QStringLiteral("RDprint2"));
    RDprint2->Impressora = print::HP;
    RDprint2->TamanhoQteLinhas = 50;
    RDprint2->TamanhoQteColunas = 92;
    RDprint2->TamanhoQteLPP = print::Seis;
    RDprint2->FonteTamanhoPadrao = print::S10cpp;
    RDprint2->Acentuacao = print::Transliterate;
    RDprint2->Orientacao = print::poPortrait;
    RDprint2->Margens = print::TMargens{10, 10, 10, 10};
    RDprint2->FonteGrafica = QStringLiteral("Courier New");
    RDprint2->ReduzParaCaber = true;
    RDprint2->UsaGerenciadorImpr = true;
    RDprint2->PortaComunicacao = QStringLiteral("LPT1");
    RDprint2->NumerodeCopias = 1;
    RDprint2->OpcoesPreview.Preview = true;

    auto* main = new QHBoxLayout(this);

    // Left: the orders and the document data.
    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    DBGrid2 = new ui::TDBGrid(left, QStringLiteral("DBGrid2"));
    DBGrid2->SetDataSource(DS_Pedidos.get());
    DBGrid2->SetMultiSelect(true);
    DBGrid2->SetReadOnly(true);
    DBGrid2->AddColumn(QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("Pedido"), 70);
    DBGrid2->AddColumn(QStringLiteral("NOME_CLIENTE"), QStringLiteral("Cliente"), 220);
    leftLayout->addWidget(DBGrid2, 1);

    AdrockRadioGroup1 = new ui::TRadioGroup(left, QStringLiteral("AdrockRadioGroup1"), QStringLiteral("Documentos"));
    AdrockRadioGroup1->SetItems({QStringLiteral("Guia de Trânsito"), QStringLiteral("Certificado Sanitário"),
                                 QStringLiteral("Certificado Adicional")});
    AdrockRadioGroup1->SetItemIndex(0);
    leftLayout->addWidget(AdrockRadioGroup1);

    auto* dates = new ui::TGroupBox(left, QStringLiteral("GroupBoxDatas"),
                                    QStringLiteral("Menor e Maior Data de Produção e de Validade"));
    auto* datesLayout = new QVBoxLayout(dates);
    DBMemo1 = new ui::TDBMemo(dates, QStringLiteral("DBMemo1"));
    DBMemo1->SetDataSource(DS_Pedidos.get());
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO_CERTIFICADO"));
    datesLayout->addWidget(DBMemo1);
    leftLayout->addWidget(dates);
    main->addWidget(left, 1);

    // Right: the overrides.
    auto* right = new QWidget(this);
    auto* form = new QFormLayout(right);
    edSerie = edit(form, right, QStringLiteral("Série"), QStringLiteral("edSerie"));
    edGrau1 = edit(form, right, QStringLiteral("Graus"), QStringLiteral("edGrau1"), QStringLiteral("0"));
    edGrau2 = edit(form, right, QString(), QStringLiteral("edGrau2"), QStringLiteral("GRAUS"));
    edVias = row<TNumEdit>(form, right, QStringLiteral("Vias"), QStringLiteral("edVias"));
    edVias->Decimals = 0;
    edVias->SetValue(1);
    edit_notas = edit(form, right, QStringLiteral("Notas"), QStringLiteral("edit_notas"));
    edit_consignatario = edit(form, right, QStringLiteral("Consignatário"), QStringLiteral("edit_consignatario"));
    edit_destino = edit(form, right, QStringLiteral("Destino"), QStringLiteral("edit_destino"));
    edit_remetente = edit(form, right, QStringLiteral("Remetente"), QStringLiteral("edit_remetente"));
    edit_embarcador = edit(form, right, QStringLiteral("Embarcador"), QStringLiteral("edit_embarcador"));
    EdtSIF = edit(form, right, QStringLiteral("SIF"), QStringLiteral("EdtSIF"));
    edit_data_emissao = row<ui::TDateEdit>(form, right, QStringLiteral("Data Emissão"), QStringLiteral("edit_data_emissao"));
    AdrockDateTimeEdit3 = row<ui::TTimeEdit>(form, right, QStringLiteral("Hora Lacre"), QStringLiteral("AdrockDateTimeEdit3"));
    AdrockDateTimeEdit3->SetTime(0);
    edObsGeral = edit(form, right, QStringLiteral("Observação Geral"), QStringLiteral("edObsGeral"));
    edObsGeral->CharCase = ui::ecUpperCase;
    CheckBox1 = new ui::TCheckBox(right, QStringLiteral("CheckBox1"), QStringLiteral("Imprime Data de Validade"));
    form->addRow(CheckBox1);
    CheckBox2 = new ui::TCheckBox(right, QStringLiteral("CheckBox2"), QStringLiteral("Com Desdobramento de Transferência"));
    form->addRow(CheckBox2);

    auto* pages = new ui::TPageControl(right, QStringLiteral("PageControl1"));
    auto* split = new ui::TTabSheet(pages, QStringLiteral("TabDesdobramento"), QStringLiteral("Desdobramento de Transferência"));
    auto* splitForm = new QFormLayout(split);
    edtPontoEmbarque = edit(splitForm, split, QStringLiteral("Ponto Embarque"), QStringLiteral("edtPontoEmbarque"));
    edtMarca = edit(splitForm, split, QStringLiteral("Marca ou Letreiro"), QStringLiteral("edtMarca"));
    edtEstabelecimentoOrigem =
        edit(splitForm, split, QStringLiteral("Estabelecimento de Origem"), QStringLiteral("edtEstabelecimentoOrigem"));
    edtRemetente = edit(splitForm, split, QStringLiteral("Remetente"), QStringLiteral("edtRemetente"));
    edtEmbarcador = edit(splitForm, split, QStringLiteral("Embarcador"), QStringLiteral("edtEmbarcador"));
    auto* notes = new ui::TTabSheet(pages, QStringLiteral("TabObservacoes"), QStringLiteral("Obserações"));
    auto* notesForm = new QFormLayout(notes);
    Memo1 = row<ui::TMemo>(notesForm, notes, QStringLiteral("Observações Corpo"), QStringLiteral("Memo1"));
    form->addRow(pages);
    main->addWidget(right, 1);
}

TF_CertificadoInspecao::~TF_CertificadoInspecao() {
    // The controls outlive the members (Qt deletes children after this body): unlink them first.
    DBGrid2->SetDataSource(nullptr);
    DBMemo1->SetDataSource(nullptr);
}

// ------------------------------------------------------------------ TF_CertificadoInspecaoAvulsa

TF_CertificadoInspecaoAvulsa::TF_CertificadoInspecaoAvulsa(QWidget* owner)
    : ui::TForm(owner, QStringLiteral("F_CertificadoInspecaoAvulsa")),
      Q_Certificado_Avulsa(query(QStringLiteral("Q_Certificado_Avulsa"))),
      Q_Empresa(query(QStringLiteral("Q_Empresa"))) {
    SetCaption(QStringLiteral("Certificado de Inspeção Avulso"));

    RDprint1 = printer(this, QStringLiteral("RDprint1"));
    epsonSettings(RDprint1);

    auto* main = new QHBoxLayout(this);
    auto* left = new QWidget(this);
    auto* l = new QFormLayout(left);
    RadioGroup1 = new ui::TRadioGroup(left, QStringLiteral("RadioGroup1"), QStringLiteral("Documento"));
    RadioGroup1->SetItems({QStringLiteral("Guia de Trânsito"), QStringLiteral("Certificado Sanitário")});
    RadioGroup1->SetItemIndex(0);
    l->addRow(RadioGroup1);
    Edit1 = edit(l, left, QStringLiteral("Marca ou Letreiro:"), QStringLiteral("Edit1"));
    Edit2 = edit(l, left, QStringLiteral("Consignatário:"), QStringLiteral("Edit2"));
    Edit3 = edit(l, left, QStringLiteral("Meio de Transporte:"), QStringLiteral("Edit3"), QStringLiteral("PLACA: "));
    Edit4 = edit(l, left, QStringLiteral("Destino:"), QStringLiteral("Edit4"));
    Edit5 = edit(l, left, QStringLiteral("Hora de Lacração do veículo:"), QStringLiteral("Edit5"), QStringLiteral("00:00:00"));
    Edit6 = edit(l, left, QStringLiteral("Nº dop Lacre:"), QStringLiteral("Edit6"));
    Edit7 = edit(l, left, QStringLiteral("Quantidade de via(s):"), QStringLiteral("Edit7"), QStringLiteral("03"));
    main->addWidget(left, 1);

    auto* right = new QWidget(this);
    auto* r = new QFormLayout(right);
    Edit8 = edit(r, right, QStringLiteral("Nota Fiscal Nº "), QStringLiteral("Edit8"));
    Edit9 = edit(r, right, QStringLiteral("Série"), QStringLiteral("Edit9"), QStringLiteral("1"));
    Edit10 = edit(r, right, QStringLiteral("Graus"), QStringLiteral("Edit10"), QStringLiteral("0"));
    Edit11 = edit(r, right, QString(), QStringLiteral("Edit11"), QStringLiteral("GRAUS"));
    Edit12 = edit(r, right, QStringLiteral("Ponto de Embarque:"), QStringLiteral("Edit12"));
    Edit13 = edit(r, right, QStringLiteral("Remetente:"), QStringLiteral("Edit13"));
    Edit14 = edit(r, right, QStringLiteral("Estabelecimento de Origem:"), QStringLiteral("Edit14"));
    Edit15 = edit(r, right, QStringLiteral("Embarcador:"), QStringLiteral("Edit15"));
    Memo1 = row<ui::TMemo>(r, right, QStringLiteral("Observação"), QStringLiteral("Memo1"));
    main->addWidget(right, 1);
}

TF_CertificadoInspecaoAvulsa::~TF_CertificadoInspecaoAvulsa() = default;

}  // namespace hostforms

#include "module/orders/list/U_DigitacaoPedidoSelecionaRomaneio.h"

#include "module/framework/C_PesquisaGlobal5.h"
#include "module/framework/U_TORQA.h"
#include "platform/db/Query.h"
#include "module/orders/list/RomaneioMensagens.h"
#include "module/orders/list/RomaneioSql.h"
#include "module/orders/list/U_Adiciona_Pedido_Romaneio.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Services.h"

using namespace romaneio;

TF_DigitacaoPedidoSelecionaRomaneio::TF_DigitacaoPedidoSelecionaRomaneio(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_DigitacaoPedidoSelecionaRomaneio")) {
    SetCaption(QStringLiteral("Selecione o Romaneio"));
    resize(340, 130);
    B_Sair->SetCaption(QStringLiteral("&Ok"));
    SpeedButton3 = CriaBotao(ToolBar1, QStringLiteral("SpeedButton3"), QStringLiteral("&Cancel"),
                             QStringLiteral("Sair do programa"));
    Sair1->SetCaption(QStringLiteral("C&onfirma"));
    Sair1->SetShortCut(ui::ShortCut(ui::VK_RETURN));
    Label1 = new ui::TLabel(this, QStringLiteral("Label1"), QStringLiteral("Romaneio"));
    Label1->SetBounds(12, 76, 70, 20);
    NumEdit1 = new TNumEdit(this, QStringLiteral("NumEdit1"));
    NumEdit1->SetBounds(86, 72, 140, 24);
    NumEdit1->SetDecimals(0);
    NumEdit1->SetShowSeparator(true);
    NumEdit1->SetAlignment(ui::taRightJustify);
    SpeedButton1 = new ui::TSpeedButton(this, QStringLiteral("SpeedButton1"));
    SpeedButton1->SetBounds(230, 72, 24, 24);
    SpeedButton1->SetCaption(QStringLiteral("..."));

    B_Sair->OnClick = [this](ui::TObject* s) { B_SairClick(s); };
    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
    SpeedButton3->OnClick = [this](ui::TObject* s) { SpeedButton3Click(s); };
    FormCreate(this);
}

TF_DigitacaoPedidoSelecionaRomaneio::~TF_DigitacaoPedidoSelecionaRomaneio() = default;

void TF_DigitacaoPedidoSelecionaRomaneio::FormCreate(ui::TObject* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    vFiltroDigitacaoPedido = QStringLiteral("R");
}

QString TF_DigitacaoPedidoSelecionaRomaneio::SqlQualificados() const {
    const QString base = vFiltroDigitacaoPedido == QStringLiteral("R") ? kSqlEscolhaRegiao : kSqlEscolhaEquipe;
    // The company is a number of our own, never typed text.
    return base.arg(QString::number(CodigoEmpresa, 'f', 0));
}

void TF_DigitacaoPedidoSelecionaRomaneio::SpeedButton1Click(ui::TObject*) {
    NumEdit1->SetFocus();
    if (!F_PesquisaGlobal5) throw base::Exception(QStringLiteral("A pesquisa não está disponível."));
    const base::Variant v = F_PesquisaGlobal5->Open(SqlQualificados(), 1, 2, 3, pgWordSearch);
    if (!v.isNull()) NumEdit1->SetValue(v.toFloat());
}

void TF_DigitacaoPedidoSelecionaRomaneio::B_SairClick(ui::TObject*) {
    auto q = NovaQuery();
    q->SQL.SetText(kSqlEscolhaConfirma.arg(SqlQualificados()));
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsFloat(NumEdit1->Value());
    q->Open();
    if (q->IsEmpty()) {
        ui::MessageDlg(kMsgRomaneioNaoEncontrado, ui::mtInformation, ui::mbOK);
        return;
    }
    if (auto* tela = dynamic_cast<TF_AdicionaPedidoRomaneio*>(parentWidget())) {
        tela->sequencial_romaneio = QString::number(q->Fields(0)->AsFloat(), 'f', 0);
        tela->existe_romaneio = true;
    }
    cancela = false;
    Close();
}

void TF_DigitacaoPedidoSelecionaRomaneio::SpeedButton3Click(ui::TObject*) {
    cancela = true;
    Close();
}

#include "module/orders/list/U_DigitacaoPedidoCancelamento.h"

#include "module/framework/U_TORQA.h"
#include "module/orders/list/PedidoComandosMensagens.h"
#include "module/orders/list/PedidoComandosRegras.h"
#include "module/orders/list/PedidoComandosSql.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Services.h"

using namespace pedidos;

TF_DigitacaoPedidoCancelamento* F_DigitacaoPedidoCancelamento = nullptr;

TF_DigitacaoPedidoCancelamento::TF_DigitacaoPedidoCancelamento(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_DigitacaoPedidoCancelamento")) {
    SetCaption(QStringLiteral("Motivo Cancelamento Pedido"));
    resize(460, 130);
    B_Sair->SetHint(QStringLiteral("Fechar tela"));
    btnConfirmar = CriaBotao(ToolBar1, QStringLiteral("btnConfirmar"), QStringLiteral("&Confirmar"),
                             QStringLiteral("Confirmar o Cancelamento"));
    // "&Confirmar" first, "&Sair" right after it.
    B_Sair->setParent(nullptr);
    B_Sair->setParent(ToolBar1);
    B_Sair->show();
    Label1 = new ui::TLabel(this, QStringLiteral("Label1"), QStringLiteral("Motivo"));
    Label1->SetBounds(12, 70, 60, 20);
    cmbMotivo = new ui::TDBLookupComboBox(this, QStringLiteral("cmbMotivo"));
    cmbMotivo->SetBounds(76, 66, 370, 24);

    Q_Motivo.DatabaseName = kDataBase;
    Q_Motivo.SQL.SetText(kSqlMotivoCancelamento);
    Q_Pedido.DatabaseName = kDataBase;
    Q_Pedido.SQL.SetText(kSqlPedidoCartao);
    cmbMotivo->SetListSource(&DS_Motivo);
    cmbMotivo->SetKeyField(QStringLiteral("SEQUENCIAL_MOTIVO_CANCELAMENTO"));
    cmbMotivo->SetListField(QStringLiteral("DESCRICAO"));

    OnShow = [this](ui::TObject* s) { FormShow(s); };
    btnConfirmar->OnClick = [this](ui::TObject* s) { btnConfirmarClick(s); };
    if (!F_DigitacaoPedidoCancelamento) F_DigitacaoPedidoCancelamento = this;
}

TF_DigitacaoPedidoCancelamento::~TF_DigitacaoPedidoCancelamento() {
    if (F_DigitacaoPedidoCancelamento == this) F_DigitacaoPedidoCancelamento = nullptr;
}

void TF_DigitacaoPedidoCancelamento::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    Q_Motivo.Close();
    Q_Motivo.Open();
    cmbMotivo->RefreshList();
    cmbMotivo->SetKeyValue(base::Variant::FromInt(0));
}

void TF_DigitacaoPedidoCancelamento::btnConfirmarClick(ui::TObject*) {
    const base::Variant motivo = cmbMotivo->KeyValue();
    if (motivo.isNull() || motivo.toFloat() == 0) {
        ui::MessageDlg(kMsgInformeMotivo, ui::mtWarning, ui::mbOK);
        throw base::EAbort();
    }
    if (!CancelaTransacaoCartao(QString::number(static_cast<qint64>(pedido)))) {
        ui::MessageDlg(kMsgEspecieNaoIntegrada, ui::mtWarning, ui::mbOK);
        throw base::EAbort();
    }
    auto q = NovaQuery();
    q->SQL.SetText(kSqlCancelaPedido);
    q->ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(pedido);
    q->ParamByName(QStringLiteral("data"))->SetAsDateTime(DataHoraServidor());
    q->ParamByName(QStringLiteral("sequencial_motivo"))->SetAsFloat(motivo.toFloat());
    q->ExecSQL();
    cancelado_ = true;
    if (Modal()) SetModalResult(ui::mrOk);
    else Close();
}

bool TF_DigitacaoPedidoCancelamento::CancelaTransacaoCartao(const QString& chave) {
    Q_Pedido.Close();
    Q_Pedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(pedido);
    Q_Pedido.Open();
    TPedidoCartao p;
    if (!Q_Pedido.IsEmpty()) {
        p.IdLink = Q_Pedido.FieldByName("ID_LINK")->AsString();
        p.OrderNumberLink = Q_Pedido.FieldByName("ORDER_NUMBER_LINK")->AsString();
        p.TipoEspecie = Q_Pedido.FieldByName("TIPO")->AsString();
        p.TipoIntegracaoApi = Q_Pedido.FieldByName("TIPO_INTEGRACAO_API")->Value();
    }
    const auto situacao = [this]() {
        auto q = NovaQuery();
        q->SQL.SetText(kSqlSituacaoCartao);
        q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(pedido);
        q->Open();
        return q->IsEmpty() ? QString() : q->FieldByName("CARTAO_SITUACAO")->AsString();
    };
    return CancelaCartao(p, chave, situacao) == TCancelamentoCartao::Segue;
}

// The supervisor release of an order whose client the taxpayer registry could not confirm
// ('N'): a user who may release asks a supervisor to confirm with user name and password, the
// supervisor's own permission is checked, the reason is typed, and the order becomes 'F' with
// the reason recorded as an occurrence of the client.
//
// The occurrence and the header's 'F' are written in the header save's transaction: a refused
// or failed save leaves 'N', the label and the button as they were, and no occurrence.
#include "module/framework/U_Login_Confirmacao.h"
#include "module/framework/U_MotivoSintegra.h"
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/DetalheMensagens.h"
#include "module/orders/editor/DetalheSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TransactionScope.h"

using namespace detalhe;

namespace {

bool PodeHabilitar(const QString& sql, const QString& usuario) {
    auto q = NovaQuery();
    q->SQL.SetText(sql);
    if (!usuario.isNull()) q->ParamByName(QStringLiteral("USUARIO"))->SetAsString(usuario);
    q->Open();
    return !q->IsEmpty() && !q->Fields(0)->IsNull() && q->Fields(0)->AsInteger() == 1;
}

}  // namespace

void TF_DigitacaoPedidoDetalhe::btnHabilitaPedidoClick(ui::TObject*) {
    const QString situacao = Campo("SITUACAO_SINTEGRA").isNull() ? QString() : Campo("SITUACAO_SINTEGRA").toString();
    if (situacao == QStringLiteral("B") || situacao == QStringLiteral("H") || situacao == QStringLiteral("F")) {
        Mostra(kMsgHabilitaSituacao, txtSituacaoConsultaSefaz->Caption());
        return;
    }
    if (!PodeHabilitar(kSqlPermissaoHabilitaPedido, QString())) {
        Mostra(kMsgSemPermissaoHabilitar);
        throw base::EAbort();
    }

    QString confirmado;
    {
        std::unique_ptr<TF_Login_Confirmacao> login(new TF_Login_Confirmacao(this));
        F_Login_Confirmacao = login.get();
        struct Limpa {
            ~Limpa() { F_Login_Confirmacao = nullptr; }
        } limpa;
        login->ShowModal();
        if (!login->conectou) return;
        confirmado = login->current_user;
    }
    // the supervisor who confirmed must hold the permission, not only the one who clicked
    if (confirmado.trimmed().isEmpty() || !PodeHabilitar(kSqlPermissaoHabilitaConfirmado, confirmado)) {
        Mostra(kMsgSemPermissaoHabilitar);
        throw base::EAbort();
    }

    bool ok = false;
    QString motivo;
    {
        std::unique_ptr<TF_MotivoSintegra> dialogo(new TF_MotivoSintegra(this));
        F_MotivoSintegra = dialogo.get();
        struct Limpa {
            ~Limpa() { F_MotivoSintegra = nullptr; }
        } limpa;
        dialogo->ShowModal();
        ok = dialogo->ok;
        motivo = dialogo->Memo1->Text();
    }

    if (!ok) {
        // no reason: the order is saved as it stands and stays 'N'
        GravaCabecalho();
        return;
    }
    db::TQuery& cabecalho = Cabecalho();
    if (cabecalho.State() != db::TDataSetState::dsEdit && cabecalho.State() != db::TDataSetState::dsInsert)
        cabecalho.Edit();
    const base::Variant anterior = cabecalho.FieldByName("SITUACAO_SINTEGRA")->Value();
    try {
        db::TransactionScope transacao(*cabecalho.Database());
        cabecalho.FieldByName("SITUACAO_SINTEGRA")->SetAsString(QStringLiteral("F"));
        RegistraOcorrenciaCliente(motivo, cabecalho.FieldByName("CODIGO_CLIENTE")->AsFloat(), confirmado);
        Grava();
        transacao.Commit();
    } catch (...) {
        // nothing was written: the header goes back to what it was, still being edited
        if (cabecalho.State() == db::TDataSetState::dsBrowse && !cabecalho.IsEmpty()) cabecalho.Edit();
        if (cabecalho.State() == db::TDataSetState::dsEdit || cabecalho.State() == db::TDataSetState::dsInsert)
            cabecalho.FieldByName("SITUACAO_SINTEGRA")->SetValue(anterior);
        throw;
    }
    txtSituacaoConsultaSefaz->SetCaption(kTxtHabilitadoPeloUsuario);
    btnHabilitaPedido->SetEnabled(false);
    PoeEmEdicao();
    if (Q_Observacoes && Q_Observacoes->State() == db::TDataSetState::dsBrowse && !Q_Observacoes->IsEmpty())
        Q_Observacoes->Edit();
}

void TF_DigitacaoPedidoDetalhe::RegistraOcorrenciaCliente(const QString& historico, double codigoCliente,
                                                          const QString& usuario) {
    auto q = NovaQuery();
    q->SQL.SetText(kSqlRegistraOcorrenciaCliente);
    q->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(codigoCliente);
    q->ParamByName(QStringLiteral("HISTORICO"))->SetAsString(historico);
    q->ParamByName(QStringLiteral("USUARIO"))->SetAsString(usuario.trimmed().toUpper());
    q->ExecSQL();
}

#include "module/framework/U_Erro.h"

#include "module/framework/U_Datamodule_Library.h"
#include "module/framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "module/framework/U_TORQA.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Services.h"

#include <QApplication>
#include <QStyle>

#include <memory>

TF_Erro* F_Erro = nullptr;

TF_Erro::TF_Erro(QWidget* owner) : ui::TForm(owner, QStringLiteral("F_Erro")), siLang(this) {
    SetCaption(QStringLiteral("Mensagem"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    SetColor(ui::clWhite);
    resize(460, 200);

    Image1 = new ui::TImage(this, QStringLiteral("Image1"));
    Image1->SetBounds(0, 0, 460, 200);
    Image1->lower();
    Image2 = new ui::TImage(this, QStringLiteral("Image2"));
    Image2->SetBounds(16, 20, 48, 48);
    Image2->SetPicture(QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48).toImage());

    Memo1 = new ui::TMemo(this, QStringLiteral("Memo1"));
    Memo1->SetBounds(80, 16, 364, 128);
    Memo1->SetReadOnly(true);
    Memo1->SetColor(ui::clWhite);
    Memo1->SetWordWrap(true);

    SpeedButton1 = new ui::TSpeedButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("&OK"));
    SpeedButton1->SetBounds(364, 156, 80, 28);

    PopupMenu1 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Copiarinformaestcnicas1"),
                                                QStringLiteral("Copiar informações técnicas"));
    Fechar1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Fechar1"), QStringLiteral("Fechar"),
                                ui::ShortCut(ui::VK_RETURN));
    Memo1->PopupMenu = PopupMenu1;

    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
    Fechar1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
    Copiarinformaestcnicas1->OnClick = [this](ui::TObject* s) { Copiarinformaestcnicas1Click(s); };

    siLang.AddCaption({}, {QStringLiteral("Mensagem"), QStringLiteral("Mensaje"), QStringLiteral("Message")});
    siLang.AddCaption(QStringLiteral("SpeedButton1"), {QStringLiteral("&OK"), QStringLiteral("&OK"), QStringLiteral("&OK")});
    siLang.AddCaption(QStringLiteral("Copiarinformaestcnicas1"),
                      {QStringLiteral("Copiar informações técnicas"), QStringLiteral("Copiar información técnica"),
                       QStringLiteral("Copy technical information")});
    siLang.AddCaption(QStringLiteral("Fechar1"), {QStringLiteral("Fechar"), QStringLiteral("Cerrar"), QStringLiteral("Close")});
    if (DataModule_Library) siLang.SetLangDispatcher(DataModule_Library->siLangDispatcher_Main);

    if (!F_Erro) F_Erro = this;
}

TF_Erro::~TF_Erro() {
    if (F_Erro == this) F_Erro = nullptr;
}

void TF_Erro::Translate(ui::TObject*, const base::Exception& E) {
    const QString texto = E.Message();
    if (texto.contains(QStringLiteral("CTB_ONLINE"), Qt::CaseSensitive)) {
        ProcessaInconsistenciasContabeis();
        return;
    }
    sMensagemTecnica = texto;
    {
        auto q = NovaQuery();
        q->SQL.Add(QStringLiteral("select torqa.pkg_erro.mensagem_erro(:1) mensagem from dual"));
        q->ParamByName(QStringLiteral("1"))->SetAsString(texto);
        q->Open();
        Memo1->SetText(q->FieldByName(QStringLiteral("mensagem"))->AsString());
    }
    ShowModal();
}

void TF_Erro::ProcessaInconsistenciasContabeis() {
    // A failure here leaves at once: nothing was listed, so nothing is cleared.
    ExecutaBloco(QStringLiteral("BEGIN") + QStringLiteral("  TORQA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;") +
                 QStringLiteral("END;"));

    const auto limpa = [](std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia>& form) {
        form.reset();
        ExecutaBloco(QStringLiteral("BEGIN") + QStringLiteral("  TORQA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;") +
                     QStringLiteral("  DELETE TORQA_FIS.INCONSISTENCIA_CONTABILIZACAO;") + QStringLiteral("END;"));
    };
    std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia> form;
    try {
        form.reset(ui::Application()->CreateForm<TF_ProcessarContabilizacaoInconsistencia>());
        F_ProcessarContabilizacaoInconsistencia = form.get();
        form->Q_Inconsistencia.Close();
        form->Q_Inconsistencia.Open();
        if (!form->Q_Inconsistencia.IsEmpty()) form->ShowModal();
    } catch (...) {
        // The list is cleared on every path; the failure goes on.
        limpa(form);
        throw;
    }
    limpa(form);
}

void TF_Erro::SpeedButton1Click(ui::TObject*) { SetModalResult(ui::mrOk); }

void TF_Erro::Copiarinformaestcnicas1Click(ui::TObject*) {
    const QStringList linhas{QStringLiteral("****** Mensagem Exibida ******"), Memo1->Text(), QString(),
                             QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    ui::Clipboard().SetAsText(linhas.join(QLatin1Char('\n')));
}

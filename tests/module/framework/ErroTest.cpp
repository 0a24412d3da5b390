// The application error dialog: the user's wording from the database, the technical text
// copied on request, and the road of the accounting inconsistencies.
#include "ErpFixture.h"

#include "module/framework/U_Erro.h"
#include "module/framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Application.h"

using frameworktest::ErpTest;

namespace {

class Erro : public ErpTest {
protected:
    void SetUp() override {
        ErpTest::SetUp();
        form = ui::Application()->CreateForm<TF_Erro>();
        form->siLang.SetLangDispatcher(dm->siLangDispatcher_Main);
        exec("INSERT INTO TORQA.MENSAGEM_ERRO (ID_MENSAGEM_ERRO, CODIGO_ORA, PADRAO, MENSAGEM) "
             "VALUES (100, 20001, 'LIMITE_CREDITO', 'O cliente ultrapassou o limite de crédito.')");
        session->setServerClock([] { return base::EncodeDate(2024, 6, 10) + 0.5; });
    }

    // An inconsistency left by an accounting routine in the session's pending list.
    void pending(const QString& chave) {
        ora::Binds b;
        b.set("CHAVE", base::Variant::FromText(chave));
        exec("BEGIN TORQA_FIS.PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA(1, SYSDATE, :CHAVE, 'NF', '123', "
             "'Conta contábil não encontrada'); END;", b);
    }

    TF_Erro* form = nullptr;
    ui::MemoryClipboard clipboard;
};

TEST_F(Erro, ShowsTheDatabasesWordingAndCopiesBothTexts) {
    const QString raw = "ORA-20001: LIMITE_CREDITO excedido\nORA-06512: at \"TORQA_VEN.TRG_PEDIDO\", line 12";
    QString shown;
    modal.Expect("F_Erro", [&](ui::TForm&) {
        shown = form->Memo1->Text();
        form->Copiarinformaestcnicas1->Click();
        form->SpeedButton1->Click();
    });
    form->Translate(nullptr, base::EDatabaseError(raw));
    EXPECT_EQ(shown, "O cliente ultrapassou o limite de crédito.");
    EXPECT_EQ(modal.Pending(), 0);
    EXPECT_EQ(clipboard.AsText().split('\n'),
              (QStringList{"****** Mensagem Exibida ******", "O cliente ultrapassou o limite de crédito.", "",
                           "****** Mensagem Técnica ******", "ORA-20001: LIMITE_CREDITO excedido",
                           "ORA-06512: at \"TORQA_VEN.TRG_PEDIDO\", line 12"}));
    EXPECT_EQ(form->MensagemTecnica(), raw);
}

TEST_F(Erro, TheMarkerCountsOnlyInCapitals) {
    modal.Expect("F_Erro", [](ui::TForm&) {});
    form->Translate(nullptr, base::Exception("falha ctb_online na nota"));
    EXPECT_EQ(form->Memo1->Text(), "falha ctb_online na nota");  // ordinary: the package's fallback
}

TEST_F(Erro, InconsistenciesAreRecordedListedAndCleared) {
    exec("INSERT INTO TORQA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, CHAVE) VALUES (1, 'antiga')");
    pending("NF 123");
    pending("NF 124");
    int rows = -1;
    QString footer;
    modal.Expect("F_ProcessarContabilizacaoInconsistencia", [&](ui::TForm& f) {
        auto& list = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(f);
        rows = list.cxGrid1->RowCount();
        footer = list.cxGrid1->FooterText(0);
        EXPECT_EQ(list.sPeriodoContabil, "10/06/2024 a 10/06/2024");
        EXPECT_EQ(list.sEmpresaContabil, "");  // no company row in this database
    });
    form->Translate(nullptr, base::EDatabaseError("ORA-20999: CTB_ONLINE: lançamento recusado"));
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(footer, "Total:3");
    EXPECT_EQ(count("TORQA_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
    EXPECT_EQ(count("TORQA_FIS.INCONSISTENCIA_PENDENTE"), 0);
    EXPECT_TRUE(form->MensagemTecnica().isEmpty());
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);  // released
}

TEST_F(Erro, NoInconsistencyShowsNothingAndStillEmptiesTheTable) {
    form->Translate(nullptr, base::Exception("CTB_ONLINE"));
    EXPECT_TRUE(modal.Shown().isEmpty());
    EXPECT_EQ(count("TORQA_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
}

TEST_F(Erro, AFailedListingStillClearsAndGoesOn) {
    pending("NF 9");
    exec("DROP TABLE TORQA_FIS.EMPRESA");  // the list's company line cannot be read
    EXPECT_THROW(form->Translate(nullptr, base::Exception("CTB_ONLINE")), base::EDatabaseError);
    EXPECT_TRUE(modal.Shown().isEmpty());
    EXPECT_EQ(count("TORQA_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
    EXPECT_EQ(count("TORQA_FIS.INCONSISTENCIA_PENDENTE"), 0);
}

TEST_F(Erro, ItsTextsFollowTheLanguage) {
    dm->siLangDispatcher_Main->SetActiveLanguage(2);
    EXPECT_EQ(form->Caption(), "Mensaje");
    EXPECT_EQ(form->Copiarinformaestcnicas1->Caption(), "Copiar información técnica");
    dm->siLangDispatcher_Main->SetActiveLanguage(1);
    EXPECT_EQ(form->Caption(), "Mensagem");
}

}  // namespace

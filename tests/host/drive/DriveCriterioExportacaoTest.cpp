// The item editor's shipping criteria and export references driven from outside on the demo
// company. The indirect-export order and its entry invoices are rows of the demo's own step:
// they are found by their contents and their keys put into the script.
#include "DriveFixture.h"

#include <QFile>
#include <QImage>

#include <map>

namespace {

using drivetest::CommandResult;
using drivetest::DriveOrderDetail;

// The inherited SetUp runs init-db with the demo data before each test, and the whole-table counts
// below depend on that: rows left by another test would change them. Text goes in through
// driveWith, and valor reads single values back out of the database.
class DriveCriterioExportacao : public DriveOrderDetail {
protected:
    // The script with each @NAME@ replaced by its value.
    CommandResult driveWith(const char* script, const std::map<QString, QString>& values) {
        // DRIVE_SCRIPTS_DIR is a macro holding a string literal, so the compiler joins it to the
        // slash and only the script name is added at run time.
        QFile f(QStringLiteral(DRIVE_SCRIPTS_DIR "/") + QString::fromLatin1(script));
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method must
        // return a CommandResult. After a failed open the text is empty and the drive still runs.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(f.readAll());
        // Both @ signs belong to the match: with the pair PEDIDO and 41, @PEDIDO@ becomes 41 while
        // a bare PEDIDO stays. A placeholder missing from the map is left in the script as it is.
        for (const auto& [name, value] : values) text.replace(QLatin1Char('@') + name + QLatin1Char('@'), value);
        // An empty file name makes drive pass "-" to the host, which then gets the text on
        // standard input.
        return drive(QString(), text);
    }
    // The only value of a one-column, one-row select.
    QString valor(const QString& select) { return rows(select).section(QLatin1Char('\n'), 1, 1); }
};

// Works on the item of order 7 with product 3001, whose quantity is 196. The messages in the
// output show the refusals, and the table read afterwards shows what was really stored.
TEST_F(DriveCriterioExportacao, ACriterionAddedRefusedForItsDatesAndUnitsDeletedAndChanged) {
    const CommandResult r = drive(QStringLiteral("editor_criterio_expedicao.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QLatin1String("unexpected:"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("modal:\tF_DigitacaoPedidoDetalheProdutoCriterioExpedicao\t"
                                              "TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao\tDetalhes Critério Expedição")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("message:\twarning\tAviso\tQuantidade do critério(210) deve ser menor ou igual a "
                                              "quantidade do Pedido(196)!!")));
    // The boundary case: 197 is one over the item's 196 and is refused, while the stored row below
    // shows that 196 itself is accepted.
    EXPECT_TRUE(r.out.contains(QStringLiteral("message:\twarning\tAviso\tQuantidade do critério(197) deve ser menor ou igual a "
                                              "quantidade do Pedido(196)!!")));
    // the second range is what is left, changed to the item's 196: the refused ones wrote
    // nothing, the first was deleted
    EXPECT_EQ(rows(QStringLiteral("SELECT C.CRITERIO, TO_CHAR(C.DATA_INICIAL, 'DD/MM/YYYY') I, TO_CHAR(C.DATA_FINAL, 'DD/MM/YYYY') F, "
                                  "C.QUANTIDADE, C.NUMERO_LOTE, NVL(C.AUTOMATICO, 0) A, "
                                  "DECODE(C.USUARIO_CRIACAO, USER, 'host', C.USUARIO_CRIACAO) U "
                                  "FROM TORQA_VEN.CRITERIO_EXPEDICAO C, TORQA_VEN.ITEM_PEDIDO I, TORQA_VEN.PRODUTO P "
                                  "WHERE I.SEQUENCIAL_ITEM_PEDIDO = C.SEQUENCIAL_ITEM_PEDIDO AND P.SEQUENCIAL_PRODUTO = "
                                  "I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_PEDIDO = 7 AND P.CODIGO_PRODUTO = '3001'"))
                  .toStdString(),
              "CRITERIO\tI\tF\tQUANTIDADE\tNUMERO_LOTE\tA\tU\nP\t11/03/2024\t20/03/2024\t196\t\t0\thost\n");
    // The select above sees only product 3001 of order 7. This count covers the whole table, so a
    // criterion written to another item fails here.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.CRITERIO_EXPEDICAO")), QStringLiteral("1"));
}

// The order asks for 1000 kg. With 600 referenced the close is refused, and a second reference of
// 400 brings the sum to 1000. The keys differ from the visible numbers, so they are looked up
// before the script is built.
TEST_F(DriveCriterioExportacao, AnExportReferenceAndTheCloseRefusedUntilTheKilogramsAddUp) {
    const QString pedido =
        valor(QStringLiteral("SELECT NUMERO_PEDIDO FROM TORQA_VEN.PEDIDO WHERE OBSERVACAO_PEDIDO = 'Demonstração exportação indireta'"));
    ASSERT_FALSE(pedido.isEmpty());
    // the entry invoices of the demo's supplier, by their numbers
    const auto nota = [this](int numero) {
        // With no matching invoice the result has no second line and valor returns an empty
        // string, which the loop over valores catches before the script runs.
        return valor(QStringLiteral("SELECT N.SEQUENCIAL_NOTA_ENTRADA FROM TORQA_MAT.NOTA_ENTRADA N, TORQA_MAT.FORNECEDOR F "
                                    "WHERE F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR AND F.RAZAO_SOCIAL = "
                                    "'Frigorífico Boa Esperança Ltda' AND N.NOTA_ENTRADA = %1")
                         .arg(numero));
    };
    // The placeholder names do not follow the invoice numbers: NOTA1501 carries the key of invoice
    // 45101 and NOTA1102 that of 45103. Renaming one means changing the script too.
    const std::map<QString, QString> valores{{QStringLiteral("PEDIDO"), pedido},
                                             {QStringLiteral("NOTA1501"), nota(45101)},
                                             {QStringLiteral("NOTA1102"), nota(45103)}};
    for (const auto& [nome, v] : valores) ASSERT_FALSE(v.isEmpty()) << nome.toStdString();
    const CommandResult r = driveWith("editor_exportacao.drive", valores);
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QLatin1String("unexpected:"))) << r.out.toStdString();
    // the invoice lookup offers the one invoice bought for export not yet referenced, with its balance
    const QString fornecedor =
        valor(QStringLiteral("SELECT CODIGO_FORNECEDOR FROM TORQA_MAT.FORNECEDOR WHERE RAZAO_SOCIAL = 'Frigorífico Boa Esperança Ltda'"));
    // The leading tab and the closing line break tie the match to whole fields, so a balance of
    // 8000 would not pass for 800.
    EXPECT_TRUE(r.out.contains(QStringLiteral("\tNFE\t1\t45102\t%1 - Frigorífico Boa Esperança Ltda\t800\tKG\t800\n").arg(fornecedor)))
        << r.out.toStdString();
    // Invoice 45103 must not appear as a field between tabs anywhere in the output, although its
    // key was handed to the script.
    EXPECT_FALSE(r.out.contains(QStringLiteral("\t45103\t")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("message:\terror\tErro\tAtenção! Na aba exportação, a quantidade informada que será "
                                              "exportada está menor que a quantidade do item do Pedido! Quantidade "
                                              "exportada:600, Quantidade do pedido:1000.  Por Favor verifique!")));
    // the references the item kept: 600 + 400 kg of the two invoices bought for export
    EXPECT_EQ(rows(QStringLiteral("SELECT N.NOTA_ENTRADA, E.QUANTIDADE_EXPORTADA, E.NUMERO_RE, "
                                  "DECODE(E.CODIGO_MATERIAL, P.CODIGO_MATERIAL, 'material do produto', E.CODIGO_MATERIAL) M "
                                  "FROM TORQA_VEN.ITEM_PEDIDO_EXPORTACAO E, TORQA_MAT.NOTA_ENTRADA N, TORQA_VEN.ITEM_PEDIDO I, "
                                  "TORQA_VEN.PRODUTO P, TORQA_VEN.PEDIDO PE "
                                  "WHERE N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA AND I.SEQUENCIAL_ITEM_PEDIDO = "
                                  "E.SEQUENCIAL_ITEM_PEDIDO AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND "
                                  "PE.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO AND PE.NUMERO_PEDIDO = ") +
                   pedido + QStringLiteral(" ORDER BY E.ID_ITEM_PEDIDO_EXPORTACAO"))
                  .toStdString(),
              "NOTA_ENTRADA\tQUANTIDADE_EXPORTADA\tNUMERO_RE\tM\n45101\t600\t24/0123456-001\tmaterial do produto\n"
              "45102\t400\t24/0123456-002\tmaterial do produto\n");
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM TORQA_VEN.ITEM_PEDIDO_EXPORTACAO")), QStringLiteral("2"));
}

// The two dialogs drawn by erp-host screenshot: the clicks go on from the order detail to the
// item editor it opens, then to the editor's tab and button that open the dialog.
TEST_F(DriveCriterioExportacao, ScreenshotsOfTheCriterionAndTheReferenceDialogs) {
    const QString pedido =
        valor(QStringLiteral("SELECT NUMERO_PEDIDO FROM TORQA_VEN.PEDIDO WHERE OBSERVACAO_PEDIDO = 'Demonstração exportação indireta'"));
    ASSERT_FALSE(pedido.isEmpty());
    // One row per dialog: the form to draw, the order and company to open it on, the clicks in
    // order, separated by commas, and the line the host must print. The order is a QString because
    // the second one is known only after the select.
    struct Caso {
        const char* form;
        QString pedido;
        const char* empresa;
        const char* cliques;
        const char* linha;
    };
    const Caso casos[] = {
        {"TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao", QStringLiteral("7"), "1", "B_Altera,TabSheet2,B_Adiciona",
         "Imagem de F_DigitacaoPedidoDetalheProdutoCriterioExpedicao (TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao) "
         "\"Detalhes Critério Expedição\""},
        {"TF_DigitacaoPedidoDetalheProdutoExportacao", pedido, "2", "B_Altera,tabExportacao,btnincluiNEEXP",
         "Imagem de F_DigitacaoPedidoDetalheProdutoExportacao (TF_DigitacaoPedidoDetalheProdutoExportacao) "
         "\"Detalhe Itens Exportação\""},
    };
    for (const Caso& c : casos) {
        const QString png = dir.filePath(QStringLiteral("dialogo.png"));
        // Both cases write to the same file name. Without the removal, the first image could
        // satisfy the width check of the second case.
        QFile::remove(png);
        // Calls host directly and leaves moduloTeste false, so the host finds its module itself,
        // whereas drive sets the test screens' module.
        const CommandResult r =
            host({QStringLiteral("screenshot"), QString::fromLatin1(c.form), QStringLiteral("--db"), db, QStringLiteral("--company"),
                  QString::fromLatin1(c.empresa), QStringLiteral("--pedido"), c.pedido, QStringLiteral("--clique"),
                  QString::fromLatin1(c.cliques), QStringLiteral("--out"), png});
        const QString& out = r.out;
        EXPECT_EQ(r.code, 0) << c.form << r.err.toStdString() << out.toStdString();
        EXPECT_TRUE(out.contains(QString::fromUtf8(c.linha))) << out.toStdString();
        // QImage gives width 0 for a missing or unreadable file, so this also proves that an image
        // was written.
        EXPECT_GT(QImage(png).width(), 300) << c.form;
    }
}

}  // namespace

#include "module/printing/common/RegrasImpressao.h"

#include "module/framework/U_TORQA.h"
#include "platform/base/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/Services.h"

#include <memory>

namespace printing {

namespace {

QString marca(int programa) {
    return programa ? QStringLiteral("/*PRG# %1*/ ").arg(programa) : QString();
}

}  // namespace

// Each CR and LF becomes one blank, so the text keeps its length and its columns.
QString trocaQuebras(const QString& texto) {
    QString r = texto;
    for (QChar& c : r)
        if (c == QChar(13) || c == QChar(10))
            c = QLatin1Char(' ');
    return r;
}

bool MetodoC() {
    return RetornaConfigTorqa(QStringLiteral("calculo_faturamento")).toString() == QLatin1String("METODO_C");
}

QString TipoDocumento(const TF_CertificadoInspecao& form) {
    return form.AdrockRadioGroup1->ItemIndex() == 0 ? QStringLiteral("G") : QStringLiteral("C");
}

QString BlocoMarcaLotes(bool porItem, MarcadorPrograma marcador) {
    QStringList l;
    l << QStringLiteral("BEGIN")
      << QStringLiteral("FOR REG IN (SELECT ") + marca(marcador.select) + QStringLiteral("LE.ID_LOTE_ENTRADA")
      << QStringLiteral("FROM TORQA_FIS.EMPRESA E,") << QStringLiteral("TORQA_VEN.PEDIDO P,")
      << QStringLiteral("TORQA_VEN.ITEM_PEDIDO IP,") << QStringLiteral("TORQA_VEN.ITEM_PEDIDO_LOTE IPL,")
      << QStringLiteral("TORQA_PCP.LOTE_ENTRADA LE") << QStringLiteral("WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA")
      << QStringLiteral("AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO")
      << QStringLiteral("AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO")
      << QStringLiteral("AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE")
      << QStringLiteral("AND TO_CHAR(E.SIF) = LE.CODIGO_SIF");
    if (porItem)
        l << QStringLiteral("AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO")
          << QStringLiteral("AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)");
    else
        l << QStringLiteral("AND IP.SEQUENCIAL_PEDIDO IN (select numero from torqa.clausula_in where chave = 0))");
    l << QStringLiteral("LOOP") << QStringLiteral("UPDATE ") + marca(marcador.update) + QStringLiteral("TORQA_PCP.LOTE_ENTRADA")
      << QStringLiteral("SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,") << QStringLiteral("NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO")
      << QStringLiteral("WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;") << QStringLiteral("END LOOP;")
      << QStringLiteral("END;");
    return l.join(QLatin1Char('\n'));
}

void MarcaLotesDocumento(TF_CertificadoInspecao&, const QString& tipoDocumento, int numeroDocumento,
                         MarcadorPrograma marcador) {
    auto q = NovaQuery();
    q->SQL.SetText(BlocoMarcaLotes(false, marcador));
    q->ParamByName(QStringLiteral("TIPO_DOCUMENTO"))->SetAsString(tipoDocumento);
    q->ParamByName(QStringLiteral("NUMERO_DOCUMENTO"))->SetAsInteger(numeroDocumento);
    q->ExecSQL();
}

void MarcaLotesItem(TF_CertificadoInspecao&, int64_t sequencialPedido, int64_t sequencialProduto,
                    const QString& tipoDocumento, int numeroDocumento, MarcadorPrograma marcador) {
    auto q = NovaQuery();
    q->SQL.SetText(BlocoMarcaLotes(true, marcador));
    q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsInteger(sequencialPedido);
    q->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetAsInteger(sequencialProduto);
    q->ParamByName(QStringLiteral("TIPO_DOCUMENTO"))->SetAsString(tipoDocumento);
    q->ParamByName(QStringLiteral("NUMERO_DOCUMENTO"))->SetAsInteger(numeroDocumento);
    q->ExecSQL();
}

QString SqlComestivel(EscopoComestivel escopo, int marcador) {
    QStringList l;
    l << (marcador ? QStringLiteral("SELECT /*PRG#%1*/ DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL ").arg(marcador)
                   : QStringLiteral("SELECT DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL "))
      << QStringLiteral("FROM TORQA_MAT.NOTA_SAIDA NOTA,") << QStringLiteral("TORQA_VEN.ITEM_SAIDA_PRODUTO ITEM,")
      << QStringLiteral("TORQA_VEN.PRODUTO PROD")
      << QStringLiteral("WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA")
      << QStringLiteral("AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO");
    if (escopo == EscopoComestivel::Documento)
        l << QStringLiteral("AND NOTA.SEQUENCIAL_PEDIDO in (SELECT NUMERO FROM TORQA.CLAUSULA_IN WHERE CHAVE=0)");
    else
        l << QStringLiteral("AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO");
    return l.join(QLatin1Char('\n'));
}

int VerificaComestivel(TF_CertificadoInspecao& form, EscopoComestivel escopo, int marcador) {
    int comestivel = 0;
    {
        auto q = NovaQuery();
        q->SQL.SetText(SqlComestivel(escopo, marcador));
        if (escopo == EscopoComestivel::PedidoAtual)
            q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
                ->SetAsInteger(form.Q_Relatorio->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsInteger());
        q->Open();
        if (q->IsEmpty()) {
            q.reset();
            ui::MessageDlg(QStringLiteral("Não há produtos para imprimir!"), ui::mtError, ui::mbOK);
            throw base::EAbort();
        }
        comestivel = int(q->FieldByName(QStringLiteral("COMESTIVEL"))->AsInteger());
    }
    return comestivel;
}

}  // namespace printing

namespace hostforms {

// The form methods of the printing rules, carried by the module.

void TF_CertificadoInspecao::VerificaDiversos() {
    if (printing::MetodoC()) {
        ConsignatarioInicial = ConsignatarioDocumento;
        DestinoInicial = DestinoDocumento;
    }
    ConsignatarioAtual = Q_Relatorio->FieldByName(QStringLiteral("CONSIGNATARIO"))->AsString();
    DestinoAtual = Q_Relatorio->FieldByName(QStringLiteral("DESTINO"))->AsString();
    if (DiversosDefinido)
        return;
    Diversos = ConsignatarioInicial != ConsignatarioAtual && DestinoInicial != DestinoAtual && QuantidadeRegistros >= 2;
    DiversosDefinido = true;
}

QString TF_CertificadoInspecao::RemoveQuebraLinha(const QString& texto) { return printing::trocaQuebras(texto); }

QString TF_CertificadoInspecaoAvulsa::RemoveQuebraLinha(const QString& texto) { return printing::trocaQuebras(texto); }

}  // namespace hostforms

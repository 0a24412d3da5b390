#include "module/printing/common/RodapesHostForm.h"

#include "module/printing/common/RegrasImpressao.h"
#include "module/printing/common/TextoImpressao.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Settings.h"

namespace printing {

QString MarcaFixaHelvorn() {
    return base::Settings().value(QStringLiteral("Printing/MarcaFixaHelvorn"), QStringLiteral("MARCA FIXA EXEMPLO"));
}

namespace {

using hostforms::TF_CertificadoInspecao;

struct Cell {
    int linha = 0;
    int coluna = 0;
};

// The reads and rules every footer shares, on the one form the footer runs on.
class Rodape {
public:
    explicit Rodape(TF_CertificadoInspecao& form) : F(form) {}

    void imp(Cell c, const QString& texto, print::TTipoFonte fonte = print::comp17) {
        F.RDprint1->ImpF(c.linha, F.MargemColuna + c.coluna, texto, fonte, print::clNone);
    }

    QString coluna(const char* nome) { return F.Q_Relatorio->FieldByName(QLatin1String(nome))->AsString(); }

    // Totals: under the billing method "METODO_C" the full footers print the page totals the
    // layout accumulated; otherwise the footer totals the layout set stay.
    void totaisDaPagina() {
        if (MetodoC()) {
            F.TotalQuantidadeRodape = F.TotalQuantidade;
            F.TotalPesoRodape = F.TotalPeso;
        }
    }
    QString peso() { return AlinhaDireita(base::FormatFloat(QStringLiteral(",0.000"), F.TotalPesoRodape), 15); }
    QString quantidade(int largura) {
        return AlinhaDireita(base::FormatFloat(QStringLiteral(",0.00"), F.TotalQuantidadeRodape), largura);
    }
    QString notas() { return F.edit_notas->Text().isEmpty() ? coluna("NOTAS") : F.edit_notas->Text(); }
    QString graus() { return F.edGrau1->Text() + QLatin1Char(' ') + F.edGrau2->Text(); }

    // Transfer split ("Com Desdobramento de Transferência" checked): the typed edit replaces the
    // report column, even when it is empty.
    QString desdobramento(ui::TEdit* edit, const char* nome) {
        return F.CheckBox2->Checked() ? edit->Text() : coluna(nome);
    }

    // Consignee and destination: a typed text wins; otherwise "DIVERSOS" when the document
    // gathers several of them, else the first consignee (the report's destination column).
    QString consignatario() {
        if (!F.edit_consignatario->Text().isEmpty()) return F.edit_consignatario->Text();
        return F.Diversos ? QStringLiteral("DIVERSOS") : F.ConsignatarioInicial;
    }
    QString destino() {
        if (!F.edit_destino->Text().isEmpty()) return F.edit_destino->Text();
        return F.Diversos ? QStringLiteral("DIVERSOS") : coluna("DESTINO");
    }

    // Seal time: hh:mm:ss of the time edit; nothing at all for a time of zero.
    void horaLacre(Cell c) {
        const base::TDateTime hora = F.AdrockDateTimeEdit3->Time();
        if (hora != 0) imp(c, base::TimeToStr(hora));
    }
    // Number of copies, two digits ("03").
    QString vias() { return base::FormatFloat(QStringLiteral("00"), F.edVias->Value()); }

    // SIF numbers of the document's plants, one after the other 5 columns apart on one line.
    // MargemColuna comes back only when the whole list printed.
    void listaSIF(Cell c, const QString& prefixo) {
        F.Q_SIF->Close();
        F.Q_SIF->Open();
        if (F.Q_SIF->IsEmpty()) return;
        const int margem = F.MargemColuna;
        for (F.Q_SIF->First(); !F.Q_SIF->Eof(); F.Q_SIF->Next()) {
            imp(c, prefixo + F.Q_SIF->FieldByName(QStringLiteral("SIF"))->AsString());
            F.MargemColuna += 5;
        }
        F.MargemColuna = margem;
    }

    // The order's certificate observation: its first 82 characters on one line and the next 82
    // on the other, each trimmed, line breaks as blanks; nothing for an empty one.
    void observacao(Cell primeira, Cell segunda) {
        QString texto = coluna("OBSERVACAO_CERTIFICADO");
        if (Trim(texto).isEmpty()) return;
        imp(primeira, F.RemoveQuebraLinha(Trim(texto.left(82))));
        texto.remove(0, 82);
        if (!Trim(texto).isEmpty()) imp(segunda, F.RemoveQuebraLinha(Trim(texto.left(82))));
    }

    // Place and date in normal font: the city (when the layout has a cell for it), the day, the
    // month's name and the year in the layout's mask.
    void localData(Cell cidade, const QString& textoCidade, Cell dia, Cell mes, Cell ano, base::TDateTime data,
                   const QString& mascaraAno) {
        if (cidade.linha) imp(cidade, textoCidade, print::normal);
        imp(dia, base::FormatDateTime(QStringLiteral("dd"), data), print::normal);
        imp(mes, NomeMes(DecompoeDataHora(data).Mes), print::normal);
        imp(ano, base::FormatDateTime(mascaraAno, data), print::normal);
    }

    bool imprimeDados() {
        return F.Q_Verifica_Imprime_Dados->FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO"))->AsFloat() == 1;
    }

    TF_CertificadoInspecao& F;
};

// The two full guide footers print the same content at their own positions.
struct PosicoesGuia {
    Cell notas, serie, peso, quantidade, graus, pontoEmbarque, remetente, marca, consignatario, origem;
    Cell listaSIFMetodoC, rotuloSIF, listaSIF, embarcador, meioTransporte, destino, numeroLacre, horaLacre;
    Cell viasMetodoC, vias, observacao1, observacao2;
    Cell cidadeMetodoC, diaMetodoC, mesMetodoC, anoMetodoC, cidade, dia, mes, ano;
};

const PosicoesGuia kGuiaMuxeta = {
    {23, 25}, {23, 55}, {23, 71}, {23, 92}, {23, 107}, {24, 31}, {24, 95}, {25, 28}, {25, 98}, {26, 39},
    {26, 52}, {26, 45}, {26, 50}, {26, 97}, {27, 30}, {27, 92}, {28, 96}, {28, 40},
    {29, 80}, {29, 75}, {30, 15}, {31, 15},
    {32, 25}, {32, 77}, {32, 95}, {32, 126}, {33, 45}, {33, 86}, {33, 96}, {34, 125},
};

const PosicoesGuia kGuiaHelvorn = {
    {23, 25}, {23, 49}, {23, 71}, {23, 92}, {23, 107}, {26, 31}, {26, 95}, {27, 28}, {27, 98}, {28, 39},
    {28, 52}, {28, 52}, {28, 58}, {28, 97}, {29, 30}, {29, 92}, {30, 96}, {31, 40},
    {31, 80}, {32, 75}, {32, 15}, {33, 15},
    {34, 45}, {34, 90}, {34, 100}, {34, 130}, {33, 45}, {33, 86}, {33, 96}, {34, 125},
};

void rodapeGuiaCompleto(TF_CertificadoInspecao& form, const PosicoesGuia& p) {
    Rodape r(form);
    r.totaisDaPagina();
    r.imp(p.notas, r.notas());
    r.imp(p.serie, form.edSerie->Text());
    r.imp(p.peso, r.peso());
    r.imp(p.quantidade, r.quantidade(9));
    r.imp(p.graus, r.graus());
    r.imp(p.pontoEmbarque, r.desdobramento(form.edtPontoEmbarque, "PONTO_EMBARQUE"));
    r.imp(p.remetente, r.desdobramento(form.edtRemetente, "REMETENTE"));
    r.imp(p.marca, r.desdobramento(form.edtMarca, "MARCA"));
    r.imp(p.consignatario, r.consignatario());
    if (form.CheckBox2->Checked()) {
        r.imp(p.origem, form.edtEstabelecimentoOrigem->Text());
    } else if (MetodoC()) {
        const QString origem = r.coluna("ESTABELECIMENTO_ORIGEM");
        r.imp(p.origem, !origem.isEmpty() ? origem
                                          : r.coluna("MARCA") + QStringLiteral(" - S.I.F ") + r.coluna("SIF"));
    }
    if (MetodoC()) {
        r.listaSIF(p.listaSIFMetodoC, QStringLiteral(","));
    } else {
        r.imp(p.rotuloSIF, QStringLiteral("S.I.F."));
        r.listaSIF(p.listaSIF, QStringLiteral(" "));
    }
    r.imp(p.embarcador, r.desdobramento(form.edtEmbarcador, "EMBARCADOR"));
    r.imp(p.meioTransporte, r.coluna("MEIO_TRANSPORTE"));
    r.imp(p.destino, r.destino());
    r.imp(p.numeroLacre, r.coluna("NUMERO_LACRE"));
    r.horaLacre(p.horaLacre);
    r.imp(MetodoC() ? p.viasMetodoC : p.vias, r.vias());
    if (MetodoC()) r.observacao(p.observacao1, p.observacao2);
    const QString cidade = AlinhaDireita(r.coluna("CIDADE"), 24);
    const base::TDateTime hoje = base::Clock::Date();
    if (MetodoC())
        r.localData(p.cidadeMetodoC, cidade, p.diaMetodoC, p.mesMetodoC, p.anoMetodoC, hoje, QStringLiteral("yyyy"));
    else
        r.localData(p.cidade, cidade, p.dia, p.mes, p.ano, hoje, QStringLiteral("yyyy"));
}

// The two short footers (seal block): no billing-method variants, no SIF list.
struct PosicoesLacre {
    Cell notas, serie, peso, quantidade, graus, pontoEmbarque, remetente, marca, consignatario, origem;
    Cell embarcador, meioTransporte, destino, horaLacreRomaneio, horaLacre, numeroLacre, vias;
    Cell cidade, dia, mes, ano;
    bool helvorn;
};

const PosicoesLacre kLacreHelvorn = {
    {22, 25}, {22, 49}, {22, 71}, {22, 92}, {22, 107}, {25, 31}, {25, 95}, {26, 31}, {26, 95}, {28, 31},
    {28, 95}, {29, 30}, {29, 95}, {30, 40}, {31, 40}, {31, 96}, {33, 71},
    {36, 48}, {36, 92}, {36, 104}, {36, 134}, true,
};

// The typed seal time of the Ovrika footer goes one line below the load list's, as in the
// Helvorn footer.
const PosicoesLacre kLacreOvrika = {
    {27, 26}, {27, 53}, {27, 80}, {27, 101}, {27, 116}, {29, 40}, {29, 104}, {30, 40}, {30, 104}, {31, 40},
    {31, 104}, {32, 39}, {32, 104}, {33, 49}, {34, 49}, {33, 105}, {34, 89},
    {40, 49}, {40, 99}, {40, 113}, {40, 143}, false,
};

void rodapeLacre(TF_CertificadoInspecao& form, const PosicoesLacre& p) {
    Rodape r(form);
    r.imp(p.notas, r.notas());
    r.imp(p.serie, form.edSerie->Text());
    r.imp(p.peso, r.peso());
    r.imp(p.quantidade, r.quantidade(9));
    r.imp(p.graus, r.graus());
    r.imp(p.pontoEmbarque, r.coluna("PONTO_EMBARQUE"));
    r.imp(p.remetente, r.coluna("REMETENTE"));
    r.imp(p.marca, p.helvorn ? MarcaFixaHelvorn() : r.desdobramento(form.edtMarca, "MARCA"));
    r.imp(p.consignatario, r.consignatario());
    const QString origem = r.coluna("ESTABELECIMENTO_ORIGEM");
    r.imp(p.origem, !origem.isEmpty() ? origem
                                      : (p.helvorn ? MarcaFixaHelvorn() : QString()) + QStringLiteral(" - S.I.F ") +
                                            r.coluna("SIF"));
    r.imp(p.embarcador, r.coluna("EMBARCADOR"));
    r.imp(p.meioTransporte, r.coluna("MEIO_TRANSPORTE"));
    r.imp(p.destino, r.destino());
    r.imp(p.horaLacreRomaneio, r.coluna("HORA_LACRE"));
    r.horaLacre(p.horaLacre);
    r.imp(p.numeroLacre, r.coluna("NUMERO_LACRE") + QStringLiteral(" / S.I.F ") + r.coluna("SIF"));
    r.imp(p.vias, r.vias());
    r.localData(p.cidade, AlinhaDireita(r.coluna("CIDADE"), 24), p.dia, p.mes, p.ano, base::Clock::Date(),
                QStringLiteral("yy"));
}

}  // namespace

}  // namespace printing

namespace hostforms {

using printing::Cell;

void TF_CertificadoInspecao::ImprimeRodapeGuiaMuxeta() { printing::rodapeGuiaCompleto(*this, printing::kGuiaMuxeta); }

void TF_CertificadoInspecao::ImprimeRodapeGuiaHelvorn() { printing::rodapeGuiaCompleto(*this, printing::kGuiaHelvorn); }

void TF_CertificadoInspecao::ImprimeRodapeGuiaLacreHelvorn() { printing::rodapeLacre(*this, printing::kLacreHelvorn); }

void TF_CertificadoInspecao::ImprimeRodapeGuiaLacreOvrika() { printing::rodapeLacre(*this, printing::kLacreOvrika); }

void TF_CertificadoInspecao::ImprimeRodapeCertificadoHelvorn() {
    printing::Rodape r(*this);
    const bool m = printing::MetodoC();  // the certificate footer decides once
    r.totaisDaPagina();
    const bool dados = r.imprimeDados();
    if (m) r.imp({22, 80}, QStringLiteral("Totais"));
    r.imp(m ? Cell{22, 88} : Cell{23, 77}, r.peso());
    r.imp(m ? Cell{22, 107} : Cell{23, 97}, r.quantidade(m ? 12 : 10));
    r.imp(m ? Cell{23, 25} : Cell{23, 30}, r.notas());
    r.imp(m ? Cell{23, 75} : Cell{23, 60}, edSerie->Text());
    r.imp(m ? Cell{23, 129} : Cell{23, 113}, r.graus());
    r.imp(m ? Cell{24, 5} : Cell{25, 15}, edObsGeral->Text(), print::expandido);
    if (m) {
        r.imp({25, 28}, r.desdobramento(edtPontoEmbarque, "PONTO_EMBARQUE"));
        r.imp({25, 92}, CheckBox2->Checked() ? edtRemetente->Text()
                        : !edit_remetente->Text().isEmpty() ? edit_remetente->Text()
                                                            : r.coluna("REMETENTE"));
    }
    if (dados) r.imp({26, 37}, Q_Empresa->FieldByName(QStringLiteral("CIDADE"))->AsString());
    if (dados && !m) r.imp({26, 103}, Q_Empresa->FieldByName(QStringLiteral("NOME_EMPRESA"))->AsString());
    if (m)
        r.imp({26, 27}, CheckBox2->Checked() ? edtMarca->Text() : printing::MarcaFixaHelvorn());
    else
        r.imp({27, 33}, r.desdobramento(edtMarca, "MARCA"));
    r.imp(m ? Cell{26, 96} : Cell{27, 103}, r.consignatario());
    if (m) {
        r.imp({27, 36}, r.desdobramento(edtEstabelecimentoOrigem, "ESTABELECIMENTO_ORIGEM"));
        r.imp({27, 93}, r.desdobramento(edtEmbarcador, "EMBARCADOR"));
    }
    if (dados) r.imp({28, 47}, QStringLiteral("S.I.F. ") + r.coluna("SIF"));
    if (dados && !m) r.imp({28, 103}, Q_Empresa->FieldByName(QStringLiteral("NOME_EMPRESA"))->AsString());
    if (m) {
        r.imp({27, 52}, QStringLiteral("S.I.F."));
        r.listaSIF({27, 58}, QStringLiteral(" "));
    } else {
        r.listaSIF({28, 52}, QStringLiteral(" "));
    }
    if (m)
        r.imp({28, 27}, r.coluna("MEIO_TRANSPORTE"));
    else if (dados)
        r.imp({29, 39}, QStringLiteral("Rodoviário - ") + r.coluna("MEIO_TRANSPORTE"));
    else
        r.imp({29, 35}, r.coluna("MEIO_TRANSPORTE"));
    r.imp(m ? Cell{28, 88} : Cell{29, 96}, r.destino());
    if (m) r.observacao({29, 74}, {30, 74});
    r.horaLacre(m ? Cell{29, 39} : Cell{30, 47});
    r.imp(m ? Cell{30, 20} : Cell{30, 100}, r.coluna("NUMERO_LACRE"));
    if (edVias->Value() > 0) r.imp(m ? Cell{31, 93} : Cell{31, 87}, r.vias());

    const base::TDateTime emissao = edit_data_emissao->Date() > 0
                                        ? edit_data_emissao->Date()
                                        : Q_Relatorio->FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime();
    const QString ano = QStringLiteral("yyyy");
    if (dados) {
        if (m) r.localData({}, {}, {34, 84}, {34, 96}, {34, 125}, emissao, ano);
        else r.localData({}, {}, {34, 94}, {34, 106}, {34, 135}, emissao, ano);
    } else {
        const QString cidade = Q_Empresa->FieldByName(QStringLiteral("CIDADE"))->AsString();
        if (m) r.localData({33, 71}, cidade, {33, 109}, {33, 121}, {33, 150}, emissao, ano);
        else r.localData({34, 55}, cidade, {34, 94}, {34, 106}, {34, 135}, emissao, ano);
    }
}

}  // namespace hostforms

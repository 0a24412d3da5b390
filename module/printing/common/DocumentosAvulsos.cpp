#include "module/printing/common/DocumentosAvulsos.h"

#include "module/printing/common/TextoImpressao.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"

namespace printing {

namespace {

using hostforms::TF_CertificadoInspecaoAvulsa;
using print::TFontes;

constexpr int kPedacoObservacao = 126;

// What a footer prints at one cell, read from the form when the footer is printed.
struct RodapeContexto {
    TF_CertificadoInspecaoAvulsa* form;
    double totalPeso;
    double totalVolume;
    base::TDateTime hoje;
    // Read from Edit2, Edit4, Edit13 and Edit15 once, before the first row.
    QString consignatario, destino, remetente, embarcador;
};
using Conteudo = QString (*)(const RodapeContexto&);

struct CampoRodape {
    int linha;
    int coluna;
    Conteudo conteudo;
    print::TTipoFonte fonte;
};

QString peso(const RodapeContexto& c) { return AlinhaDireita(base::FormatFloat(QStringLiteral(",0.000"), c.totalPeso), 15); }
QString volume9(const RodapeContexto& c) { return AlinhaDireita(base::FormatFloat(QStringLiteral(",0.00"), c.totalVolume), 9); }
QString volume10(const RodapeContexto& c) { return AlinhaDireita(base::FormatFloat(QStringLiteral(",0.00"), c.totalVolume), 10); }
QString graus(const RodapeContexto& c) { return c.form->Edit10->Text() + QLatin1Char(' ') + c.form->Edit11->Text(); }
QString lacre(const RodapeContexto& c) { return c.form->Edit6->Text() + QStringLiteral(" / ") + c.form->Edit14->Text(); }
QString dia(const RodapeContexto& c) { return base::FormatDateTime(QStringLiteral("dd"), c.hoje); }
QString mes(const RodapeContexto& c) { return NomeMes(DecompoeDataHora(c.hoje).Mes); }
QString ano4(const RodapeContexto& c) { return base::FormatDateTime(QStringLiteral("yyyy"), c.hoje); }
QString ano2(const RodapeContexto& c) { return base::FormatDateTime(QStringLiteral("yy"), c.hoje); }
QString cidade(const RodapeContexto& c) {
    return c.form->Q_Empresa->FieldByName(QStringLiteral("DESCRICAO_CIDADE"))->AsString();
}
QString carimbo(const RodapeContexto&) { return QStringLiteral("CARIMBO OFICIAL"); }
QString consignatario(const RodapeContexto& c) { return c.consignatario; }
QString destino(const RodapeContexto& c) { return c.destino; }
QString remetente(const RodapeContexto& c) { return c.remetente; }
QString embarcador(const RodapeContexto& c) { return c.embarcador; }

template <ui::TEdit* TF_CertificadoInspecaoAvulsa::*Edit>
QString texto(const RodapeContexto& c) { return (c.form->*Edit)->Text(); }

using F = TF_CertificadoInspecaoAvulsa;
constexpr print::TTipoFonte c17 = print::comp17;
constexpr print::TTipoFonte nor = print::normal;

const CampoRodape kRodapeGuia[] = {
    {27, 18, texto<&F::Edit8>, c17},  {27, 58, texto<&F::Edit9>, c17},  {27, 76, peso, c17},
    {27, 96, volume9, c17},           {27, 122, graus, c17},            {29, 28, texto<&F::Edit12>, c17},
    {29, 84, remetente, c17}, {31, 28, carimbo, c17},           {31, 84, consignatario, c17},
    {32, 35, texto<&F::Edit14>, c17}, {32, 86, embarcador, c17}, {34, 33, texto<&F::Edit3>, c17},
    {34, 84, destino, c17},  {35, 35, texto<&F::Edit5>, c17},  {35, 84, lacre, c17},
    {37, 74, texto<&F::Edit7>, c17},  {39, 72, cidade, c17},            {39, 98, dia, nor},
    {39, 110, mes, nor},              {39, 128, ano4, nor},
};

const CampoRodape kRodapeCertificado[] = {
    {24, 22, texto<&F::Edit8>, c17},  {24, 52, texto<&F::Edit9>, c17},  {24, 76, peso, c17},
    {24, 97, volume10, c17},          {24, 116, graus, c17},            {26, 86, remetente, c17},
    {27, 86, consignatario, c17},  {28, 36, texto<&F::Edit14>, c17}, {28, 86, embarcador, c17},
    {29, 29, texto<&F::Edit3>, c17},  {29, 86, destino, c17},  {30, 30, texto<&F::Edit5>, c17},
    {30, 86, lacre, c17},             {31, 61, texto<&F::Edit7>, c17},  {34, 76, dia, nor},
    {34, 86, mes, nor},               {34, 126, ano2, nor},
};

struct LayoutAvulso {
    int linhaInicial;
    int itensPorPagina;
    int colunaDescricao, colunaPeso, colunaVolume, colunaNatureza;
    int larguraVolume;
    int asteriscos;            // the asterisk line starts at colunaDescricao
    bool rotuloObservacao;     // "OBS:" in front of the memo's text
    int limiteObservacao;      // lines of the observation area, from linhaInicial
    int restanteMinimo;        // the observation goes on while more than this many characters remain
    bool marcaContinua;        // "CONTINUA..." at every page break
    const CampoRodape* rodape;
    int camposRodape;
};

const LayoutAvulso kGuia = {12, 15, 5, 76, 96, 115, 9, 74, true, 14, 0, false,
                            kRodapeGuia, int(std::size(kRodapeGuia))};
const LayoutAvulso kCertificado = {11, 12, 9, 76, 97, 110, 10, 73, false, 12, 1, true,
                                   kRodapeCertificado, int(std::size(kRodapeCertificado))};

class Impressao {
public:
    Impressao(const LayoutAvulso& layout, TF_CertificadoInspecaoAvulsa*& form) : L(layout), F(form) {}

    void run() {
        // Read once, before the first row (the footers read their own edits each time).
        consignatario_ = F->Edit2->Text();
        destino_ = F->Edit4->Text();
        remetente_ = F->Edit13->Text();
        embarcador_ = F->Edit15->Text();

        db::TQuery& q = *F->Q_Certificado_Avulsa;
        q.First();
        LinhaAtual = L.linhaInicial;
        TotalPesoPagina = TotalVolumePagina = 0;
        while (!q.Eof()) {
            if (LinhaAtual - L.linhaInicial == L.itensPorPagina)
                quebraPagina();
            const double pesoItem = q.FieldByName(QStringLiteral("PESO"))->AsFloat();
            const double volumeItem = q.FieldByName(QStringLiteral("VOLUME"))->AsFloat();
            imp(LinhaAtual, L.colunaDescricao, q.FieldByName(QStringLiteral("DESCRICAO"))->AsString());
            imp(LinhaAtual, L.colunaPeso, AlinhaDireita(base::FormatFloat(QStringLiteral(",0.000"), pesoItem), 15));
            imp(LinhaAtual, L.colunaVolume,
                AlinhaDireita(base::FormatFloat(QStringLiteral(",0.00"), volumeItem), L.larguraVolume));
            imp(LinhaAtual, L.colunaNatureza, q.FieldByName(QStringLiteral("NATUREZA"))->AsString());
            TotalVolumePagina += volumeItem;
            TotalPesoPagina += pesoItem;
            q.Next();
            UltimaLinhaItem = LinhaAtual;
            ++LinhaAtual;
        }

        const int usadas = LinhaAtual - L.linhaInicial;
        if (F->Memo1->Lines().Count() > 0 || usadas < L.itensPorPagina) {
            if (usadas == L.itensPorPagina)
                quebraPagina();
            if (LinhaAtual != L.linhaInicial) {
                F->RDprint1->ImpF(LinhaAtual, L.colunaDescricao, ReplicaCaracter(QLatin1Char('*'), L.asteriscos),
                                  print::normal, print::clNone);
                ++LinhaAtual;
            }
        }

        observacao();
        rodape();
    }

private:
    void imp(int linha, int coluna, const QString& texto) {
        F->RDprint1->ImpF(linha, coluna, texto, print::comp17, print::clNone);
    }

    void observacao() {
        // The memo's lines are joined by CR LF, as the form's memo gives its text; each break
        // then prints as two blanks.
        const QString memo = Trim(F->Memo1->Text().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
        TextoObservacao = L.rotuloObservacao ? (memo.isEmpty() ? QString() : QStringLiteral("OBS:") + memo) : memo;
        if (LinhaAtual - L.linhaInicial >= L.limiteObservacao)
            return;
        do {
            if (LinhaAtual - L.linhaInicial == L.limiteObservacao)
                quebraPagina();
            if (TextoObservacao.size() < kPedacoObservacao)
                TextoObservacao += ReplicaTexto(QStringLiteral("X"), kPedacoObservacao - int(TextoObservacao.size()));
            imp(LinhaAtual, L.colunaDescricao, F->RemoveQuebraLinha(Trim(TextoObservacao.left(kPedacoObservacao))));
            TextoObservacao.remove(0, kPedacoObservacao);
            ++LinhaAtual;
        } while (TextoObservacao.size() > L.restanteMinimo || LinhaAtual - L.linhaInicial < L.limiteObservacao);
    }

    void rodape() {
        const RodapeContexto c{F, TotalPesoPagina, TotalVolumePagina, base::Clock::Date(), consignatario_, destino_, remetente_, embarcador_};
        for (int i = 0; i < L.camposRodape; ++i) {
            const CampoRodape& campo = L.rodape[i];
            F->RDprint1->ImpF(campo.linha, campo.coluna, campo.conteudo(c), campo.fonte, print::clNone);
        }
    }

    void quebraPagina() {
        rodape();
        if (L.marcaContinua) {
            // With no item printed yet the mark takes the first line after the observation area,
            // which the layout leaves free.
            const int linha = UltimaLinhaItem > 0 ? UltimaLinhaItem : LinhaAtual;
            imp(linha, 124, QStringLiteral("CONTINUA..."));
        }
        F->RDprint1->Novapagina();
        TotalPesoPagina = TotalVolumePagina = 0;
        LinhaAtual = L.linhaInicial;
    }

    const LayoutAvulso& L;
    TF_CertificadoInspecaoAvulsa*& F;
    int LinhaAtual = 0;
    int UltimaLinhaItem = 0;
    double TotalPesoPagina = 0;
    double TotalVolumePagina = 0;
    QString TextoObservacao;
    QString consignatario_, destino_, remetente_, embarcador_;
};

}  // namespace

void Impressao_Guia_Transito_Avulso_Norvaka(TF_CertificadoInspecaoAvulsa*& F_CertificadoInspecaoAvulsa) {
    Impressao(kGuia, F_CertificadoInspecaoAvulsa).run();
}

void Impressao_Certificado_Sanitario_Avulso_Norvaka(TF_CertificadoInspecaoAvulsa*& F_CertificadoInspecaoAvulsa) {
    Impressao(kCertificado, F_CertificadoInspecaoAvulsa).run();
}

}  // namespace printing

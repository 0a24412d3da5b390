#include "module/printing/common/ImprimeCompacto.h"

#include "module/framework/U_TORQA.h"
#include "module/printing/common/LinhasMemo.h"
#include "module/printing/common/RegrasImpressao.h"
#include "module/printing/common/TextoImpressao.h"
#include "platform/base/Clock.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/db/Query.h"

namespace printing {

using hostforms::TF_CertificadoInspecao;

namespace {

// Seal-block footer when the company prints certificate data and adds no freight to the invoice.
bool rodapeLacre(TF_CertificadoInspecao& form) {
    db::TQuery& q = *form.Q_Verifica_Imprime_Dados;
    return q.FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO"))->AsFloat() == 1 &&
           q.FieldByName(QStringLiteral("SOMA_FRETE_NOTA"))->AsFloat() == 0;
}

class Compacto {
public:
    Compacto(TF_CertificadoInspecao& form, const TLayoutCompacto& layout)
        : F(form), L(layout), Q(*form.Q_Relatorio) {}

    void run() {
        verificaColunas();
        if (L.MarcadorComestivel)
            Comestivel = VerificaComestivel(F, EscopoComestivel::Documento, L.MarcadorComestivel);
        int indice = 0;
        if (L.Escolha == egComestivel) indice = Comestivel == 1 ? 0 : 1;
        else if (L.Escolha == egModeloRodape) indice = F.ModeloRodape != 0 ? 1 : 0;
        G = &L.Geometria[indice];
        NaoComestivel = L.Escolha == egComestivel && Comestivel != 1;
        LinhaAtual = G->LinhaInicial;
        zeraTotais();
        if (L.DeslocamentoMetodoC && MetodoC()) Deslocamento = L.DeslocamentoMetodoC;

        Q.First();
        leValoresDocumento();
        if (!Q.IsEmpty())
            MarcaLotesDocumento(F, TipoDocumento(F), F.NumeroDocumento, MarcadorPrograma{L.MarcadorLotes, 0});

        while (!Q.Eof()) {
            const bool validade = L.LinhaValidade && F.CheckBox1->Checked() &&
                                  !Trim(campo(QStringLiteral("producao_validade_produto"))).isEmpty();
            // A row and its validity line stay together inside the page area.
            if (paginaCheia(G->LinhasPorPagina, validade ? 2 : 1)) fimPagina(L.MarcaItens);
            imprimeItem();
            if (validade) {
                ++LinhaAtual;
                const QString texto = Trim(campo(QStringLiteral("producao_validade_produto")));
                imp(LinhaAtual, L.ColunaValidade, texto + ReplicaCaracter(QLatin1Char('*'), L.LarguraValidade - int(texto.size())));
            }
            TotalQuantidadePagina += Q.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
            TotalPesoPagina += Q.FieldByName(QStringLiteral("PESO"))->AsFloat();
            Q.Next();
            UltimaLinhaItem = LinhaAtual;
            ++LinhaAtual;
            ++ItensImpressos;
            F.ConsignatarioDocumento = Consignatario;
            F.DestinoDocumento = Destino;
            F.TotalQuantidade = TotalQuantidadePagina;
            F.TotalPeso = TotalPesoPagina;
            F.VerificaDiversos();
        }
        if (L.MarcaFinalizado && ItensImpressos >= 10)
            imp(UltimaLinhaItem, L.ColunaMarca + Deslocamento, QStringLiteral("FINALIZADO   "));

        switch (L.Modo) {
        case moBlocoTexto: blocoTexto(); break;
        case moLinhasMemo: linhasMemo(); break;
        case moTresLinhas: tresLinhas(); break;
        }
        rodape();
    }

private:
    // ---- input

    void verificaColunas() {
        for (const char* coluna : L.Colunas)
            if (!Q.FindField(coluna))
                throw base::Exception(QStringLiteral("A consulta do relatório não tem a coluna %1 (%2).")
                                          .arg(QString::fromLatin1(coluna), QString::fromLatin1(L.Rotina)));
    }

    QString campo(const QString& nome) const { return Q.FieldByName(nome)->AsString(); }
    QString campo(const char* nome) const { return Q.FieldByName(nome)->AsString(); }

    // A typed text that is not only blanks replaces the column.
    QString sobrepoe(const ui::TEdit* edit, const char* coluna) const {
        const QString texto = edit->Text();
        return Trim(texto).isEmpty() ? campo(coluna) : texto;
    }

    void leValoresDocumento() {
        switch (L.Valores) {
        case vdConsignatarioColuna:
            Consignatario = campo("CONSIGNATARIO");
            break;
        case vdEdicoes:
            Consignatario = sobrepoe(F.edit_consignatario, "CONSIGNATARIO");
            Remetente = sobrepoe(F.edit_remetente, "REMETENTE");
            Embarcador = sobrepoe(F.edit_embarcador, "EMBARCADOR");
            DataImpressao = F.edit_data_emissao->Date() > 0 ? F.edit_data_emissao->Date() : base::Clock::Date();
            break;
        case vdConsignatarioEdicao:
            Consignatario = sobrepoe(F.edit_consignatario, "CONSIGNATARIO");
            break;
        case vdConsignatarioAparado: {
            const QString digitado = Trim(F.edit_consignatario->Text());
            Consignatario = digitado.isEmpty() ? campo("CONSIGNATARIO") : digitado;
            break;
        }
        }
        if (L.CorteConsignatario > 0) Consignatario = Consignatario.left(L.CorteConsignatario);
        Destino = campo("DESTINO");
        if (L.JuntaObservacaoPedido) {
            // The order's certificate observation joins a working copy of the memo; the user's
            // memo is never written.
            TextoMemo = F.Memo1->Text();
            const QString pedido = Trim(campo("OBSERVACAO_CERTIFICADO"));
            if (!pedido.isEmpty()) TextoMemo = Trim(Trim(TextoMemo) + QLatin1Char(' ') + pedido);
        } else {
            TextoMemo = F.Memo1->Text();
        }
    }

    // ---- page

    void imp(int linha, int coluna, const QString& texto, print::TTipoFonte fonte = print::comp17) {
        F.RDprint1->ImpF(linha, coluna, texto, fonte, print::clNone);
    }

    void zeraTotais() { TotalQuantidadePagina = TotalPesoPagina = 0; }

    bool paginaCheia(int area, int linhas) const { return LinhaAtual - G->LinhaInicial + linhas > area; }

    void imprimeItem() {
        const TColunasItem& c = G->Colunas;
        const int d = Deslocamento;
        imp(LinhaAtual, c.Descricao + d, campo("DESCRICAO"));
        imp(LinhaAtual, c.Peso + d,
            AlinhaDireita(base::FormatFloat(QStringLiteral(",0.000"), Q.FieldByName("PESO")->AsFloat()), 15));
        imp(LinhaAtual, c.Quantidade + d,
            AlinhaDireita(base::FormatFloat(QStringLiteral(",0.00"), Q.FieldByName("QUANTIDADE")->AsFloat()),
                          c.LarguraQuantidade));
        imp(LinhaAtual, c.NaturezaVolume + d, campo("NATUREZA_VOLUME"));
    }

    void fimPagina(TLinhaMarca marca) {
        rodape();
        const QString continua = QStringLiteral("CONTINUA...");
        if (marca == lmLinhaAtual) imp(LinhaAtual, L.ColunaMarca + Deslocamento, continua);
        else if (marca == lmUltimaLinhaItem) imp(UltimaLinhaItem, L.ColunaMarca + Deslocamento, continua);
        LinhaAtual = G->LinhaInicial;
        F.RDprint1->Novapagina();
        zeraTotais();
    }

    void rodape() {
        if (G->Rodape) rodapeAninhado(*G->Rodape);
        else L.RodapeHost(F);
    }

    // ---- observation

    void blocoTexto() {
        QString texto;
        if (L.Partes == poGeralMemoDatas) {
            const QString juncao = QString::fromLatin1(L.Juncao);
            texto = Trim(F.edObsGeral->Text()) + juncao + Trim(F.Memo1->Text()) + juncao + Trim(F.DBMemo1->Text());
        } else {
            texto = Trim(F.Memo1->Text());
        }
        QString observacao = JuntaLinhas(texto);
        if (!Trim(observacao).isEmpty()) observacao.prepend(QStringLiteral("OBS: "));
        const int largura = L.LarguraBloco;
        while (!observacao.isEmpty()) {
            if (paginaCheia(G->LinhasPorPaginaObservacao, 1)) fimPagina(L.MarcaObservacao);
            const QString linha = observacao.left(largura);
            imp(LinhaAtual, L.ColunaBloco, linha + ReplicaCaracter(QLatin1Char('*'), largura - int(linha.size())));
            observacao.remove(0, largura);
            ++LinhaAtual;
        }
        while (LinhaAtual - G->LinhaInicial < G->LinhasPorPaginaObservacao) {
            imp(LinhaAtual, L.ColunaBloco, ReplicaCaracter(QLatin1Char('*'), largura));
            ++LinhaAtual;
        }
    }

    // The separator under the item rows; never on the first line of a page.
    void separador(bool memoComLinhas) {
        if (!memoComLinhas && LinhaAtual - G->LinhaInicial >= G->LimiteSeparador) return;
        if (paginaCheia(G->LinhasPorPaginaObservacao, 1)) fimPagina(L.MarcaObservacao);
        if (LinhaAtual != G->LinhaInicial) {
            imp(LinhaAtual, L.ColunaSeparador + Deslocamento, ReplicaCaracter(QLatin1Char('*'), L.LarguraSeparador),
                print::normal);
            ++LinhaAtual;
        }
    }

    void linhasMemo() {
        const QStringList linhas = LinhasExibicaoMemo(TextoMemo);
        separador(!linhas.isEmpty());
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            if (paginaCheia(G->LinhasPorPaginaObservacao, 1)) fimPagina(L.MarcaObservacao);
            if (i == 0 || LinhaAtual == G->LinhaInicial) imp(LinhaAtual, L.ColunaObservacao, QStringLiteral("OBS : "), print::normal);
            imp(LinhaAtual, L.ColunaObservacao, QStringLiteral("      ") + linhas[i], print::normal);
            ++LinhaAtual;
        }
    }

    void tresLinhas() {
        separador(!LinhasExibicaoMemo(TextoMemo).isEmpty());
        // The memo's lines are joined by CR LF, as the memo gives its text.
        QString memo = TextoMemo;
        memo.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        const qsizetype n = Trim(memo).size();
        auto peca = [&](int inicio) {
            if (paginaCheia(G->LinhasPorPaginaObservacao, 1)) fimPagina(L.MarcaObservacao);
            imp(LinhaAtual, L.ColunaObservacao + Deslocamento, F.RemoveQuebraLinha(Trim(memo.mid(inicio, 126))));
            ++LinhaAtual;
        };
        if (n > 1) peca(0);
        if (n > 126) peca(126);
        if (n > 252) peca(252);  // a memo of 253 characters has a third piece of one
    }

    // ---- nested footer

    TCelula celula(const TRodapeCompacto& r, TItemRodape item) const {
        for (const TVarianteRodape& v : r.Variantes) {
            if (v.Item != item) continue;
            bool aplica = false;
            switch (v.Condicao) {
            case crNaoComestivel: aplica = NaoComestivel; break;
            case crMetodoC: aplica = MetodoC(); break;
            case crDesdobramento: aplica = F.CheckBox2->Checked(); break;
            }
            if (aplica) return v.Celula;
        }
        for (const TElementoRodape& e : r.Elementos)
            if (e.Item == item) return e.Celula;
        return {};
    }

    QString textoRodape(const TRodapeCompacto& r, TItemRodape item, bool& imprime) {
        const bool desdobramento = F.CheckBox2->Checked();
        switch (item) {
        case irNotas: return F.edit_notas->Text().isEmpty() ? campo("NOTAS") : F.edit_notas->Text();
        case irSerie: return F.edSerie->Text();
        case irTotalPeso: return AlinhaDireita(base::FormatFloat(QStringLiteral(",0.000"), TotalPesoPagina), 15);
        case irTotalQuantidade:
            return AlinhaDireita(base::FormatFloat(QString::fromLatin1(r.MascaraQuantidade), TotalQuantidadePagina), 9);
        case irGraus: return F.edGrau1->Text() + QLatin1Char(' ') + F.edGrau2->Text();
        case irPontoEmbarque: return desdobramento ? F.edtPontoEmbarque->Text() : campo("PONTO_EMBARQUE");
        case irRemetente:
            if (desdobramento) return F.edtRemetente->Text();
            return r.Remetente == fpRegistroAtual ? campo("REMETENTE") : Remetente;
        case irMarca: return desdobramento ? F.edtMarca->Text() : campo("MARCA");
        case irConsignatario: {
            const QString digitado = F.edit_consignatario->Text();
            if (!digitado.isEmpty()) return r.CorteConsignatario > 0 ? digitado.left(r.CorteConsignatario) : digitado;
            return F.Diversos ? QStringLiteral("DIVERSOS") : Consignatario;
        }
        case irOrigem: {
            if (desdobramento) return F.edtEstabelecimentoOrigem->Text();
            if (r.Origem == roSomenteMetodoC && !MetodoC()) {
                imprime = false;
                return {};
            }
            const QString origem = campo("ESTABELECIMENTO_ORIGEM");
            return !origem.isEmpty() ? origem : campo("MARCA") + QStringLiteral(" - S.I.F ") + campo("SIF");
        }
        case irRotuloSIF: return QStringLiteral("S.I.F.");
        case irEmbarcador:
            if (desdobramento) return F.edtEmbarcador->Text();
            return r.Embarcador == fpRegistroAtual ? campo("EMBARCADOR") : Embarcador;
        case irTransporte:
            switch (r.Transporte) {
            case rtRodoviarioPlaca: return QStringLiteral("RODOVIARIO - ") + campo("PLACA_VEICULO");
            case rtRodoviario: return QStringLiteral("RODOVIARIO");
            case rtMeioTransporte: return campo("MEIO_TRANSPORTE");
            }
            return {};
        case irEmbarcadorTransporte: return Embarcador;
        case irDestino: {
            const QString digitado = F.edit_destino->Text();
            if (!digitado.isEmpty()) return digitado;
            return F.Diversos ? QStringLiteral("DIVERSOS") : campo("DESTINO");
        }
        case irHoraLacre: {
            const base::TDateTime hora = F.AdrockDateTimeEdit3->Time();
            imprime = hora != 0;
            return imprime ? base::TimeToStr(hora) : QString();
        }
        case irNumeroLacre: return campo("NUMERO_LACRE");
        case irVias: {
            const double vias = F.edVias->Value();
            imprime = r.Vias == rvSempre || vias > 0;
            return base::FormatFloat(QStringLiteral("00"), vias);
        }
        case irCidade:
            switch (r.Cidade) {
            case rcNenhuma: imprime = false; return {};
            case rcEmpresaVirgula30:
                return AlinhaDireita(F.Q_Empresa->FieldByName(QStringLiteral("CIDADE"))->AsString() + QLatin1Char(','), 30);
            case rcRelatorioVirgula24: return AlinhaDireita(campo("CIDADE") + QLatin1Char(','), 24);
            case rcRelatorio24: return AlinhaDireita(campo("CIDADE"), 24);
            }
            return {};
        case irDia: return base::FormatDateTime(QStringLiteral("dd"), dataRodape(r));
        case irMes: return NomeMes(DecompoeDataHora(dataRodape(r)).Mes);
        case irAno: {
            const char* formato = r.FormatoAnoMetodoC && MetodoC() ? r.FormatoAnoMetodoC : r.FormatoAno;
            return base::FormatDateTime(QString::fromLatin1(formato), dataRodape(r));
        }
        case irListaSIF:
        case irObservacao1:
        case irObservacao2: break;  // printed by their own steps
        }
        imprime = false;
        return {};
    }

    base::TDateTime dataRodape(const TRodapeCompacto& r) const { return r.DataHoje ? base::Clock::Date() : DataImpressao; }

    static print::TTipoFonte fonte(const TRodapeCompacto& r, TItemRodape item) {
        if (item == irDia || item == irMes || item == irAno) return print::normal;
        if (item == irCidade) return r.Cidade == rcEmpresaVirgula30 ? print::comp17 : print::normal;
        return print::comp17;
    }

    void listaSIF(TCelula c) {
        db::TQuery& sif = *F.Q_SIF;
        if (sif.IsEmpty()) return;
        const QString prefixo = MetodoC() ? QStringLiteral(",") : QStringLiteral(" ");
        int coluna = c.Coluna;
        for (sif.First(); !sif.Eof(); sif.Next()) {
            imp(c.Linha, coluna, prefixo + sif.FieldByName(QStringLiteral("SIF"))->AsString());
            coluna += 5;
        }
    }

    void observacaoPedido(TCelula primeira, TCelula segunda) {
        QString texto = campo("OBSERVACAO_CERTIFICADO");
        if (Trim(texto).isEmpty()) return;
        imp(primeira.Linha, primeira.Coluna, F.RemoveQuebraLinha(Trim(texto.left(82))));
        texto.remove(0, 82);
        if (!Trim(texto).isEmpty() && segunda.Linha)
            imp(segunda.Linha, segunda.Coluna, F.RemoveQuebraLinha(Trim(texto.left(82))));
    }

    void rodapeAninhado(const TRodapeCompacto& r) {
        LinhaAtual += NaoComestivel ? r.PassosNaoComestivel : r.Passos;
        if (r.TotaisDoFormularioMetodoC && MetodoC()) {
            TotalQuantidadePagina = F.TotalQuantidade;
            TotalPesoPagina = F.TotalPeso;
        }
        for (int i = irNotas; i <= irAno; ++i) {
            const auto item = TItemRodape(i);
            if (item == irRotuloSIF && r.ReabreSIF) {
                F.Q_SIF->Close();
                F.Q_SIF->Open();
            }
            const TCelula c = celula(r, item);
            if (!c.Linha) continue;
            if (item == irListaSIF) {
                listaSIF(c);
                continue;
            }
            if (item == irObservacao1) {
                observacaoPedido(c, celula(r, irObservacao2));
                continue;
            }
            if (item == irObservacao2) continue;
            bool imprime = true;
            const QString texto = textoRodape(r, item, imprime);
            if (imprime) imp(c.Linha, c.Coluna, texto, fonte(r, item));
        }
    }

    TF_CertificadoInspecao& F;
    const TLayoutCompacto& L;
    db::TQuery& Q;
    const TGeometriaCompacta* G = nullptr;

    int Comestivel = 1;
    bool NaoComestivel = false;
    int Deslocamento = 0;
    int LinhaAtual = 0;
    int UltimaLinhaItem = 0;
    int ItensImpressos = 0;
    double TotalQuantidadePagina = 0;
    double TotalPesoPagina = 0;
    QString Consignatario, Remetente, Embarcador, Destino, TextoMemo;
    base::TDateTime DataImpressao = 0;
};

}  // namespace

void RodapeEscolhidoGuiaMuxeta(TF_CertificadoInspecao& form) {
    if (rodapeLacre(form)) form.ImprimeRodapeGuiaLacreHelvorn();
    else form.ImprimeRodapeGuiaMuxeta();
}

void RodapeEscolhidoGuiaHelvorn(TF_CertificadoInspecao& form) {
    if (rodapeLacre(form)) form.ImprimeRodapeGuiaLacreHelvorn();
    else form.ImprimeRodapeGuiaHelvorn();
}

void RodapeCertificadoHelvorn(TF_CertificadoInspecao& form) { form.ImprimeRodapeCertificadoHelvorn(); }

void RodapeLacreOvrika(TF_CertificadoInspecao& form) { form.ImprimeRodapeGuiaLacreOvrika(); }

void ImprimeCompacto(TF_CertificadoInspecao*& F_CertificadoInspecao, const TLayoutCompacto& layout) {
    Compacto(*F_CertificadoInspecao, layout).run();
}

}  // namespace printing

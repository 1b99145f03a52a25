// The external report project: the three reports run by name from the project file with
// the window's data connections and the three parameters; located beside the program;
// an unknown name or a broken file fails naming it.
#include "relatorio_demo.h"

#include "frame/core/uException.h"
#include "frame/core/uPastas.h"
#include "frame/report/uDialogosRelatorio.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "frame/report/uImprimirRelatorio.h"
#include "frame/report/uTModeloVisualizacao.h"
#include "frame/report/uTProjetoRelatorio.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString Projeto = QStringLiteral(WMS_PROJETO_RELATORIOS);

// Module, version and user, in that order, as the texts checked in the Carga test show.
const TParametrosProjeto Parametros{u"Gestor"_s, u"3.0.29.11"_s, u"7 - Maria"_s};

// Writes straight to a PDF named after the report, then reads it back. A second run of the same
// report overwrites the file, so the text is taken before returning.
QString Gerar(const QString& relatorio, const QHash<QString, const TFonteDados*>& conexoes)
{
    const QString pdf = QDir(PastaDoPrograma()).filePath(relatorio + u".pdf"_s);
    ImprimirRelatorio(relatorio, false, true, pdf, conexoes, Parametros, nullptr, Projeto);
    return TextoDoPdf(pdf);
}

// Each text is looked up on its own, so order and position are not checked. EXPECT lets the loop
// go on, so one run lists all the misses.
void Conter(const QString& texto, const QStringList& esperados)
{
    for (const QString& e : esperados)
        EXPECT_TRUE(texto.contains(e)) << e.toStdString() << "\n" << texto.toStdString();
}

} // namespace

TEST(RelatorioProjeto, ProjetoTemOsTresRelatorios)
{
    const TProjetoRelatorio p(Projeto);
    // The whole list is compared, so adding, renaming or reordering a report in the project file
    // breaks this test.
    EXPECT_EQ(p.Nomes(), (QStringList{u"Carga"_s, u"Enderecamento"_s, u"ProdSemMovimentacao"_s}));
}

TEST(RelatorioProjeto, Carga)
{
    TFonteVetor carga({u"cdCarga"_s, u"cdRota"_s, u"nmRota"_s, u"nmTransportadora"_s, u"nmMotorista"_s,
                       u"nmCaminhao"_s, u"Placa"_s, u"VolumeCarga"_s, u"PesoCarga"_s},
                      {{55, 3, u"Rota Norte"_s, u"Transportes Lima"_s, u"João Silva"_s, u"Baú 01"_s,
                        u"ABC1D23"_s, 12.3456, 2500.5}});
    TFonteVetor clientes({u"Ativo"_s, u"cdCliente"_s, u"nmCliente"_s, u"cdRota"_s, u"OrdemRota"_s},
                         {{1, 9, u"Mercado Bom Preço"_s, 3, 2}, {1, 4, u"Padaria Central"_s, 3, 1}});
    // The sums appear in no single row: 1.5 + 2.25 = 3.75 must print as "3,750" and 100.25 + 50.5
    // = 150.75 as "150,750". Finding them shows that both rows were added up.
    TFonteVetor saidas(
        {u"Ativo"_s, u"cdSaida"_s, u"dtSaida"_s, u"nrDocumento"_s, u"cdCliente"_s, u"nmCliente"_s,
         u"cdRota"_s, u"qtVolumes"_s, u"Volume"_s, u"Peso"_s},
        {{1, 701, QDate(2024, 3, 1), u"NF 1001"_s, 9, u"Mercado Bom Preço"_s, 3, 4, 1.5, 100.25},
         {1, 702, QDate(2024, 3, 2), u"NF 1002"_s, 4, u"Padaria Central"_s, 3, 6, 2.25, 50.5}});
    const QString t = Gerar(
        u"Carga"_s,
        {{u"dscCargaCarga"_s, &carga}, {u"dscCargaClientes"_s, &clientes}, {u"dscCargaSaidas"_s, &saidas}});
    // Volume and weight come out with three decimals, a decimal comma and a dot for thousands:
    // 12.3456 is rounded to "12,346" and 2500.5 becomes "2.500,500".
    Conter(t, {u"Manifesto de Carga"_s, u"Carga: 55"_s, u"Rota: 3 - Rota Norte"_s, u"Transportes Lima"_s,
               u"João Silva"_s, u"ABC1D23"_s, u"12,346"_s, u"2.500,500"_s, u"Mercado Bom Preço"_s,
               u"NF 1002"_s, u"02/03/2024"_s, u"3,750"_s, u"150,750"_s, u"Usuário: 7 - Maria"_s,
               u"Módulo: Gestor"_s, u"Versão: 3.0.29.11"_s});
}

// Both windows hand "Enderecamento" their own columns: one with the volume, one without.
TEST(RelatorioProjeto, EnderecamentoComOsDoisConjuntosDeColunas)
{
    TFonteVetor ocupacao(
        {u"Endereco"_s, u"nmEndereco"_s, u"nmEnderecoSetor"_s, u"cdProduto"_s, u"nmProduto"_s, u"estoque"_s,
         u"Volume m3"_s, u"Status"_s},
        {{u"01.02.00.003"_s, u"010200003"_s, u"Seco"_s, 77, u"Arroz 5kg"_s, 40, 0.75, u"Livre"_s}});
    Conter(Gerar(u"Enderecamento"_s, {{u"dscEnderecamento"_s, &ocupacao}}),
           {u"01.02.00.003"_s, u"Arroz 5kg"_s, u"0,750"_s, u"Qtde Endereços:"_s});
    // There is no volume column here, so the report must run without it. "Estoque" also differs in
    // case from the "estoque" above, so fields have to be matched without regard to case.
    TFonteVetor uso(
        {u"Ativo"_s, u"Endereco"_s, u"nmEndereco"_s, u"nmEnderecoSetor"_s, u"cdProduto"_s, u"nmProduto"_s,
         u"Estoque"_s, u"Status"_s},
        {{1, u"01.02.00.004"_s, u"010200004"_s, u"Frios"_s, 78, u"Queijo"_s, 12, u"Bloqueado"_s}});
    Conter(Gerar(u"Enderecamento"_s, {{u"dscEnderecamento"_s, &uso}}),
           {u"01.02.00.004"_s, u"Queijo"_s, u"12"_s});
}

TEST(RelatorioProjeto, ProdSemMovimentacao)
{
    TFonteVetor dados({u"Endereco"_s, u"CdProduto"_s, u"NmProduto"_s, u"NmFabricante"_s, u"Quantidade"_s,
                       u"NmEndereco"_s, u"NmEnderecoSetor"_s, u"CdEnderecoTipo"_s, u"NmEnderecoTipo"_s,
                       u"DtVencto"_s},
                      {{u"02.01.01.001"_s, 901, u"Feijão"_s, u"Fábrica ABC"_s, 30, u"020101001"_s, u"Seco"_s,
                        2, u"Pallet"_s, QDate(2025, 1, 31)}});
    const QString pdf = QDir(PastaDoPrograma()).filePath(u"psm.pdf"_s);
    ImprimirRelatorio(u"ProdSemMovimentacao"_s, false, true, pdf, {{u"DscProdutoSemMovimentacao"_s, &dados}},
                      Parametros, nullptr, Projeto);
    Conter(TextoDoPdf(pdf),
           {u"Produtos sem Movimentação"_s, u"Feijão"_s, u"Fábrica ABC"_s, u"31/01/2025"_s, u"Pallet"_s});
}

TEST(RelatorioProjeto, ErrosNomeiamORelatorioOArquivoOuOCampo)
{
    // This source has a single column, so "nmEndereco" is the field the error must name.
    TFonteVetor faltando({u"Endereco"_s}, {{u"x"_s}});
    struct Caso
    {
        QString relatorio;
        QString arquivo;
        QString nomeado;
    };
    const QString ruim = QDir(PastaDoPrograma()).filePath(u"ruim.rav"_s);
    QFile f(ruim);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{ isto nao e json");
    f.close();
    // Each case fails for a different reason: a report the project lacks, a project that is not
    // valid JSON, a field the source lacks, and a connection not handed over, since the call
    // passes dscEnderecamento alone.
    const Caso casos[] = {
        {u"Inventario"_s, Projeto, u"\"Inventario\""_s},
        {u"Carga"_s, ruim, u"ruim.rav"_s},
        {u"Enderecamento"_s, Projeto, u"\"nmEndereco\""_s},
        {u"Carga"_s, Projeto, u"\"dscCargaCarga\""_s},
    };
    for (const Caso& c : casos) {
        try {
            ImprimirRelatorio(c.relatorio, false, true, QDir(PastaDoPrograma()).filePath(u"x.pdf"_s),
                              {{u"dscEnderecamento"_s, &faltando}}, Parametros, nullptr, c.arquivo);
            ADD_FAILURE() << c.relatorio.toStdString();
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(c.nomeado)) << e.what();
        }
    }
}

// The project is found beside the program, else in ..\..\..\Comum; missing: the message
// of the main window.
TEST(RelatorioProjeto, LocalizacaoDoProjeto)
{
    const QString pasta = PastaDoPrograma();
    // A project beside the program is found first and would hide the one in Comum. It would also
    // make the later copy fail, as QFile::copy does not overwrite.
    QFile::remove(pasta + u"RuvoWMS.rav"_s);
    // The folder is reached three levels up: from /a/b/c/d/ the path becomes /a/Comum. Cleaning
    // out the ".." parts gives the form that Localizar's answer is compared with.
    const QString comum = QDir::cleanPath(pasta + u"../../../Comum"_s);
    // The folder is deleted below with all it holds, so this step runs just when the test can
    // create it itself.
    const bool podeCriarComum = !QDir(comum).exists();
    if (podeCriarComum && QDir().mkpath(comum)) {
        ASSERT_TRUE(QFile::copy(Projeto, comum + u"/RuvoWMS.rav"_s));
        EXPECT_EQ(TProjetoRelatorio::Localizar(), comum + u"/RuvoWMS.rav"_s);
        // Gone before the next check, which expects that no project is found in either place.
        QDir(comum).removeRecursively();
    }
    EXPECT_TRUE(TProjetoRelatorio::Localizar().isEmpty());
    try {
        // With no project path passed, the run has to locate the file itself. The connections are
        // empty, so the missing project must be reported before a missing source is.
        ImprimirRelatorio(u"Carga"_s, true, false, {}, {}, Parametros);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Não foi possível encontrar o arquivo de relatórios RuvoWMS.rav"_s);
    }
    ASSERT_TRUE(QFile::copy(Projeto, pasta + u"RuvoWMS.rav"_s));
    EXPECT_EQ(TProjetoRelatorio::Localizar(), pasta + u"RuvoWMS.rav"_s);

    // The preview of a project report opens through the display seam.
    TFonteVetor dados({u"Endereco"_s, u"nmEndereco"_s, u"nmEnderecoSetor"_s, u"cdProduto"_s, u"nmProduto"_s,
                       u"estoque"_s, u"Status"_s},
                      {{u"01"_s, u"01"_s, u"S"_s, 1, u"P"_s, 2, u"L"_s}});
    QString titulo;
    TDialogosRelatorio::DefinirExibicao([&](QDialog& d) { titulo = d.windowTitle(); });
    ImprimirRelatorio(u"Enderecamento"_s, true, false, {}, {{u"dscEnderecamento"_s, &dados}}, Parametros);
    TDialogosRelatorio::DefinirExibicao({});
    EXPECT_EQ(titulo, u"Ruvo WMS - Visualização"_s);
    QFile::remove(pasta + u"RuvoWMS.rav"_s);
}

namespace {
// A source that counts every read of its fields, rows and values.
class TFonteContada : public TFonteDados
{
public:
    // Keeps a reference and owns nothing, so the wrapped source must outlive this object.
    explicit TFonteContada(const TFonteDados& fonte) : FFonte(fonte) {}
    QStringList Campos() const override
    {
        ++Leituras;
        return FFonte.Campos();
    }
    int Linhas() const override
    {
        ++Leituras;
        return FFonte.Linhas();
    }
    QVariant Valor(int linha, int campo) const override
    {
        ++Leituras;
        return FFonte.Valor(linha, campo);
    }
    // Mutable because the reads it counts are const methods. Fields, rows and values share one
    // total.
    mutable int Leituras = 0;

private:
    const TFonteDados& FFonte;
};
} // namespace

// The preview of a project report does its start-up once: by the time the window shows,
// the rows were read exactly as much as one preview start reads them. A report that lacks a
// field still fails before any window.
TEST(RelatorioProjeto, VisualizacaoIniciaOUmaSoVez)
{
    TFonteVetor linhas({u"Endereco"_s, u"nmEndereco"_s, u"nmEnderecoSetor"_s, u"cdProduto"_s, u"nmProduto"_s,
                        u"estoque"_s, u"Status"_s},
                       {});
    // The 300 rows must be more than a preview start gets through, which the Concluido check below
    // confirms.
    for (int i = 0; i < 300; ++i)
        linhas.Adicionar(
            {QString::number(10000 + i), QString::number(i), u"Setor"_s, i, u"Produto"_s, i % 7, u"Livre"_s});
    TFonteContada contada(linhas);
    int exibidas = 0;
    // A real count can't be -1, so the comparison fails if no window was shown.
    int lidasAoExibir = -1;
    TDialogosRelatorio::DefinirExibicao([&](QDialog&) {
        ++exibidas;
        lidasAoExibir = contada.Leituras;
    });
    ImprimirRelatorio(u"Enderecamento"_s, true, false, {}, {{u"dscEnderecamento"_s, &contada}}, Parametros,
                      nullptr, Projeto);
    EXPECT_EQ(exibidas, 1);

    const TProjetoRelatorio projeto(Projeto);
    TRelatorio relatorio(projeto.Relatorio(u"Enderecamento"_s));
    // A second counter over the same rows measures one start on its own. If the preview started
    // twice, lidasAoExibir would be higher than this count.
    TFonteContada referencia(linhas);
    relatorio.DefinirFonte(u"dscEnderecamento"_s, &referencia);
    TModeloVisualizacao modelo(relatorio);
    modelo.Iniciar();
    EXPECT_FALSE(modelo.Concluido());
    EXPECT_EQ(lidasAoExibir, referencia.Leituras);

    TFonteVetor faltando({u"Endereco"_s}, {{u"x"_s}});
    // The hook is still set, so a window opened before the error would raise exibidas to 2.
    EXPECT_THROW(ImprimirRelatorio(u"Enderecamento"_s, true, false, {}, {{u"dscEnderecamento"_s, &faltando}},
                                   Parametros, nullptr, Projeto),
                 Exception);
    EXPECT_EQ(exibidas, 1);
    // The hook refers to local variables and has to be cleared before they go out of scope.
    TDialogosRelatorio::DefinirExibicao({});
}

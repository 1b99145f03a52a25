// Address logistic data on both backends: keys of the largest plus two, new records stored
// active and edited ones keeping their status, the refusals that write nothing, the numbers
// as the window reads them, the search and the delete with its audit row.
#include "frame/core/uException.h"
#include "frame/core/uPastas.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/data/uQuery.h"
#include "frame/uFuncao.h"
#include "frame/uLoggerSingleton.h"
#include "masterdata/uTEnderecoLogistico.h"
#include "support/uApoioCadastro.h"
#include "support/uBancoTeste.h"
#include "support/uErroTeste.h"
#include "support/uLogTeste.h"
#include "support/uTudoOuNada.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
constexpr int FuncaoLogistico = CodigoDe(Funcao::DadosLogisticosEquipamentosTransitaveis);
const QString Prefixo = u"[TEnderecoLogistico] "_s;

class EnderecoLogistico : public BancoComModulos
{
protected:
    // A new record as the window fills it (code 0, the status left as it comes).
    static std::unique_ptr<TEnderecoLogistico> Novo(const QString& descricao, int sequencia, int peso = 0)
    {
        return std::make_unique<TEnderecoLogistico>(0, sequencia, descricao, peso, 10, 20, 30, 0, false,
                                                    false);
    }

    void Inserir(int codigo, const QString& descricao, int sequencia, int status)
    {
        TQuery q(Conexao(),
                 u"INSERT INTO TbEnderecoDadosLogistico (Codigo, Sequencia, Descricao, Peso, ValidaPeso, "
                 u"Altura, Largura, Comprimento, Status) VALUES (:c, :s, :d, 500, 0, 1, 2, 3, :st)"_s);
        q.Executar({codigo, sequencia, descricao, status});
    }

    // Every row as "code|sequence|description|weight|check|height|width|length|status".
    QStringList Registros()
    {
        QStringList linhas;
        TQuery q(Conexao(), u"SELECT Codigo, Sequencia, Descricao, Peso, ValidaPeso, Altura, Largura, "
                            u"Comprimento, Status FROM TbEnderecoDadosLogistico ORDER BY Codigo"_s);
        for (q.Open(); !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i)
                campos << q.Field(i).toString();
            linhas << campos.join(u'|');
        }
        return linhas;
    }

    // The audit notes of one record, oldest first.
    QStringList Notas(int codigo)
    {
        QStringList notas;
        TQuery q(Conexao(), u"SELECT Observacao FROM tbHistorico WHERE cdFuncao = :f AND cdRegistro = :r "
                            u"ORDER BY cdHistorico"_s);
        q.SetParams({FuncaoLogistico, codigo});
        for (q.Open(); !q.Eof(); q.Next())
            notas << q.Field(0).toString();
        return notas;
    }

    static QList<int> Codigos(const TDataPacket& p)
    {
        QList<int> lista;
        for (int i = 0; i < p.RecordCount(); ++i)
            lista << p.AsInteger(i, u"Codigo"_s);
        return lista;
    }
};
} // namespace

TEST_F(EnderecoLogistico, KeysAreOneThenTheLargestPlusTwoAndNewRecordsAreActive)
{
    THistorico h = HistoricoDeTeste(FuncaoLogistico);
    const auto palete = Novo(u"PALETE PBR"_s, 1, 1200000);
    palete->Salvar(h);
    EXPECT_EQ(palete->Codigo(), 1);
    EXPECT_TRUE(palete->Status());
    const auto gaveta = Novo(u"FLOW RACK GAVETA"_s, 2);
    gaveta->Salvar(h);
    EXPECT_EQ(gaveta->Codigo(), 3);
    // A gap left by a delete is not reused: the largest code counts.
    Inserir(10, u"OUTRO"_s, 5, 0);
    TEnderecoLogistico::Excluir(3, h);
    const auto terceiro = Novo(u"PRATELEIRA"_s, 3);
    terceiro->Salvar(h);
    EXPECT_EQ(terceiro->Codigo(), 12);

    EXPECT_EQ(Registros(), (QStringList{u"1|1|PALETE PBR|1200000|0|10|20|30|1"_s,
                                        u"10|5|OUTRO|500|0|1|2|3|0"_s, u"12|3|PRATELEIRA|0|0|10|20|30|1"_s}));
    EXPECT_EQ(Notas(1), QStringList{u"Cadastro de novo  Dados Logístico par Endereços: "_s});
    EXPECT_EQ(Notas(3), (QStringList{u"Cadastro de novo  Dados Logístico par Endereços: "_s,
                                     u"Exclusão Dados Logísticos de Endereços: 3"_s}));
}

// An edited record keeps the status it had, active or not, while every other column takes
// the object's value.
TEST_F(EnderecoLogistico, EditedRecordKeepsItsStoredStatus)
{
    Inserir(1, u"ATIVO"_s, 1, 1);
    Inserir(3, u"INATIVO"_s, 2, 0);
    const struct
    {
        int Codigo;
        QString Esperado;
    } casos[] = {
        {1, u"1|7|ALTERADO 1|1500|1|40|50|60|1"_s},
        {3, u"3|7|ALTERADO 3|1500|1|40|50|60|0"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        const auto registro = TEnderecoLogistico::Pesquisar(c.Codigo);
        registro->setSequencia(7);
        registro->setDescricao(u"ALTERADO %1"_s.arg(c.Codigo));
        registro->setPeso(1500);
        registro->setValidaPeso(true);
        registro->setAltura(40);
        registro->setLargura(50);
        registro->setComprimento(60);
        THistorico h = HistoricoDeTeste(FuncaoLogistico);
        registro->Salvar(h);
        EXPECT_EQ(registro->Codigo(), c.Codigo);
        EXPECT_TRUE(Registros().contains(c.Esperado)) << Registros().join(u' ').toStdString();
        EXPECT_EQ(Notas(c.Codigo), QStringList{u"Alteração de Dados Logístico para Endereços: "_s});
    }

    // A record deleted meanwhile is not created again by the update, and the object keeps its code.
    const auto registro = TEnderecoLogistico::Pesquisar(1);
    TQuery(Conexao(), u"DELETE FROM TbEnderecoDadosLogistico WHERE Codigo = 1"_s).Executar();
    THistorico h = HistoricoDeTeste(FuncaoLogistico);
    EXPECT_EQ(Erro([&] { registro->Salvar(h); }), Prefixo + u"Dados Logístico não encontrado!"_s);
    EXPECT_EQ(registro->Codigo(), 1);
    EXPECT_EQ(Registros().size(), 1);
}

// The window's number fields: thousands separators dropped, blanks and letters 0, numbers
// beyond the integer range refused by name.
TEST_F(EnderecoLogistico, NumbersAreReadAsTheWindowTypesThem)
{
    const QString acima = Prefixo + u"O valor de Peso(gr) pode ser no máximo 2.147.483.647."_s;
    const struct
    {
        QString Texto;
        int Numero;
        QString Mensagem;
    } casos[] = {
        {u"1.500"_s, 1500, {}},
        {u"1,500"_s, 1500, {}},
        {u" 1.200.000 "_s, 1200000, {}},
        {u"2.147.483.647"_s, std::numeric_limits<int>::max(), {}},
        {QString(), 0, {}},
        {u"   "_s, 0, {}},
        {u"abc"_s, 0, {}},
        {u"12kg"_s, 0, {}},
        {u"-40"_s, -40, {}},
        {u"2.147.483.648"_s, 0, acima},
        {u"99999999999999999999999"_s, 0, acima},
        {u"-3000000000"_s, 0, acima},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto.toStdString());
        int numero = -1;
        EXPECT_EQ(Erro([&] { numero = TEnderecoLogistico::NumeroDoTexto(c.Texto, u"Peso(gr)"_s); }),
                  c.Mensagem);
        if (c.Mensagem.isEmpty()) {
            EXPECT_EQ(numero, c.Numero);
            EXPECT_EQ(TEnderecoLogistico::LerNumero(c.Texto), std::optional<int>(c.Numero));
        } else {
            EXPECT_EQ(TEnderecoLogistico::LerNumero(c.Texto), std::nullopt);
        }
    }

    // A weight typed "1.500" is stored as 1500.
    THistorico h = HistoricoDeTeste(FuncaoLogistico);
    const auto registro = Novo(u"CAIXA"_s, 1, TEnderecoLogistico::NumeroDoTexto(u"1.500"_s, u"Peso(gr)"_s));
    registro->Salvar(h);
    EXPECT_EQ(Registros(), QStringList{u"1|1|CAIXA|1500|0|10|20|30|1"_s});

    // Codes: the code field takes letters as 0 (no record); the search dialog refuses them.
    EXPECT_EQ(TEnderecoLogistico::CodigoDoTexto(u" 7 "_s), 7);
    EXPECT_EQ(TEnderecoLogistico::CodigoDoTexto(u"ABC"_s), 0);
    EXPECT_EQ(TEnderecoLogistico::CodigoDaPesquisa(u" 7 "_s), 7);
    for (const QString& texto : {u"ABC"_s, u"1.5"_s, u"99999999999"_s})
        EXPECT_EQ(Erro([&] { (void)TEnderecoLogistico::CodigoDaPesquisa(texto); }),
                  Prefixo + u"Código inválido!"_s)
            << texto.toStdString();
}

TEST_F(EnderecoLogistico, VolumeIsTheProductOfTheDimensionsWhileItFits)
{
    constexpr int maior = std::numeric_limits<int>::max();
    const struct
    {
        int Altura, Largura, Comprimento;
        std::optional<qint64> Volume;
    } casos[] = {
        {150, 100, 120, 1800000},
        {0, 100, 120, 0},
        {maior, maior, 1, qint64{maior} * maior},
        {maior, maior, 2, 2 * qint64{maior} * maior},
        {maior, maior, 3, std::nullopt},
        {maior, maior, maior, std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TEnderecoLogistico::CalcularVolume(c.Altura, c.Largura, c.Comprimento), c.Volume)
            << c.Altura << " " << c.Largura << " " << c.Comprimento;
}

// Each refusal comes in the order of the checks, behind the class name, and writes nothing:
// no record, no audit row, and a new record keeps code 0; an edited record stays as stored.
TEST_F(EnderecoLogistico, RefusalsWriteNothing)
{
    const QString semDescricao = Prefixo + u"Informe uma descrição(Nome) para os Dados Logístico."_s;
    const QString semSequencia = Prefixo + u"Informe Sequência para os Dados Logístico."_s;
    const QString longa =
        Prefixo + u"A descrição(Nome) dos Dados Logístico pode ter no máximo 40 caracteres."_s;
    const struct
    {
        const char* Nome;
        QString Descricao;
        int Sequencia;
        QString Mensagem;
    } casos[] = {
        {"no description", QString(), 1, semDescricao},
        {"blank description", u"    "_s, 1, semDescricao},
        {"description checked first", QString(), 0, semDescricao},
        {"description longer than its column", QString(41, u'D'), 1, longa},
        {"sequence 0 (not a number in the window)", u"PALETE"_s, 0, semSequencia},
        {"negative sequence", u"PALETE"_s, -2, semSequencia},
    };
    Inserir(1, u"GUARDADO"_s, 4, 1);
    const QStringList antes = Registros();
    const int historicos = ContarHistoricos(Conexao());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        THistorico h = HistoricoDeTeste(FuncaoLogistico);
        const auto novo = Novo(c.Descricao, c.Sequencia);
        EXPECT_EQ(Erro([&] { novo->ValidarDados(); }), c.Mensagem);
        EXPECT_EQ(Erro([&] { novo->Salvar(h); }), c.Mensagem);
        EXPECT_EQ(novo->Codigo(), 0);

        const auto guardado = TEnderecoLogistico::Pesquisar(1);
        guardado->setDescricao(c.Descricao);
        guardado->setSequencia(c.Sequencia);
        EXPECT_EQ(Erro([&] { guardado->Salvar(h); }), c.Mensagem);
    }
    EXPECT_EQ(Registros(), antes);
    EXPECT_EQ(ContarHistoricos(Conexao()), historicos);

    // Forty characters are kept, accents counting one each.
    THistorico h = HistoricoDeTeste(FuncaoLogistico);
    const QString quarenta = QString(39, u'D') + u"Ç"_s;
    const auto registro = Novo(quarenta, 1);
    registro->Salvar(h);
    EXPECT_EQ(TEnderecoLogistico::Pesquisar(registro->Codigo())->Descricao(), quarenta);
}

// Code 0 and an empty description match all; a description is a pattern, case ignored;
// FiltroDescricao finds a part of it, its wildcards plain.
TEST_F(EnderecoLogistico, ListFiltersByCodeAndDescription)
{
    Inserir(1, u"PALETE PBR"_s, 1, 1);
    Inserir(3, u"FLOW RACK GAVETA"_s, 2, 1);
    Inserir(5, u"PALETE 50%"_s, 3, 0);
    const struct
    {
        int Codigo;
        QString Descricao;
        QList<int> Esperado;
    } casos[] = {
        {0, QString(), {1, 3, 5}},
        {3, QString(), {3}},
        {7, QString(), {}},
        {-1, QString(), {}},
        {0, u"PALETE%"_s, {1, 5}},
        {0, u"palete p_r"_s, {1}},
        {5, u"FLOW%"_s, {}},
        {0, TEnderecoLogistico::FiltroDescricao(u"50%"_s), {5}},
        {0, TEnderecoLogistico::FiltroDescricao(u"%"_s), {5}},
        {0, TEnderecoLogistico::FiltroDescricao(u"gaveta"_s), {3}},
        {0, TEnderecoLogistico::FiltroDescricao(u"_"_s), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Descricao.toStdString() + " " + std::to_string(c.Codigo));
        EXPECT_EQ(Codigos(TEnderecoLogistico::Lista(c.Codigo, c.Descricao)), c.Esperado);
    }
    const TDataPacket linha = TEnderecoLogistico::Lista(3, {});
    for (const QString& campo : {u"Codigo"_s, u"Sequencia"_s, u"Descricao"_s, u"Peso"_s, u"ValidaPeso"_s,
                                 u"Altura"_s, u"Largura"_s, u"Comprimento"_s, u"Status"_s})
        EXPECT_GE(linha.FieldIndex(campo), 0) << campo.toStdString();
}

TEST_F(EnderecoLogistico, LoadingTakesEveryColumnAndUnknownCodesAreNotFound)
{
    TQuery(Conexao(),
           u"INSERT INTO TbEnderecoDadosLogistico (Codigo, Sequencia, Descricao, Peso, ValidaPeso, "
           u"Altura, Largura, Comprimento, Status) VALUES (3, 2, 'GAVETA', 15000, 1, 30, 40, 60, 0)"_s)
        .Executar();
    const auto r = TEnderecoLogistico::Pesquisar(3);
    EXPECT_EQ(r->Codigo(), 3);
    EXPECT_EQ(r->Sequencia(), 2);
    EXPECT_EQ(r->Descricao(), u"GAVETA"_s);
    EXPECT_EQ(r->Peso(), 15000);
    EXPECT_TRUE(r->ValidaPeso());
    EXPECT_EQ(r->Altura(), 30);
    EXPECT_EQ(r->Largura(), 40);
    EXPECT_EQ(r->Comprimento(), 60);
    EXPECT_EQ(r->Volume(), 72000);
    EXPECT_FALSE(r->Status());
    EXPECT_EQ(TEnderecoLogistico::Pesquisar(0, u"GAV%"_s)->Codigo(), 3);

    // Not found: raised as written, logged behind the class name. Code 0 with no description
    // names no record, even though the search takes it as "every record".
    const QString pastaAnterior = PastaDoPrograma();
    DefinirPastaDoPrograma(Pasta());
    TLoggerSingleton::Reiniciar();
    for (const int codigo : {0, 1, -3}) {
        EXPECT_EQ(Erro([&] { (void)TEnderecoLogistico::Pesquisar(codigo); }),
                  u"Dados Logístico não encontrado!"_s)
            << codigo;
        EXPECT_TRUE(UltimaLinhaDoLog().endsWith(Prefixo + u"Dados Logístico não encontrado!"_s))
            << UltimaLinhaDoLog().toStdString();
    }
    TLoggerSingleton::Reiniciar();
    DefinirPastaDoPrograma(pastaAnterior);
}

// The delete writes its audit row with it; a record gone already or a failing statement
// gives the delete's own message, logged behind the class name, and leaves everything.
TEST_F(EnderecoLogistico, DeleteWritesItsAuditRowAndAnyFailureGivesItsOwnMessage)
{
    const QString falhou = u"Erro na operação!\rNão foi possível exluir o os Dados logístico de Endereços!"_s;
    Inserir(1, u"PALETE"_s, 1, 1);
    Inserir(3, u"GAVETA"_s, 2, 1);
    THistorico h = HistoricoDeTeste(FuncaoLogistico);
    TEnderecoLogistico::Excluir(1, h);
    EXPECT_EQ(Registros().size(), 1);
    EXPECT_EQ(Notas(1), QStringList{u"Exclusão Dados Logísticos de Endereços: 1"_s});

    const QString pastaAnterior = PastaDoPrograma();
    DefinirPastaDoPrograma(Pasta());
    TLoggerSingleton::Reiniciar();
    const int historicos = ContarHistoricos(Conexao());
    for (const int falha : {0, 1, 2}) {
        SCOPED_TRACE(falha);
        if (falha > 0)
            TFalhaInjetada::Armar(falha);
        EXPECT_EQ(Erro([&] { TEnderecoLogistico::Excluir(falha == 0 ? 1 : 3, h); }), falhou);
        TFalhaInjetada::Desarmar();
        EXPECT_TRUE(UltimaLinhaDoLog().endsWith(
            Prefixo + u"Erro na operação! Não foi possível exluir o os Dados logístico de Endereços!"_s))
            << UltimaLinhaDoLog().toStdString();
    }
    TLoggerSingleton::Reiniciar();
    DefinirPastaDoPrograma(pastaAnterior);
    EXPECT_EQ(Registros().size(), 1);
    EXPECT_EQ(ContarHistoricos(Conexao()), historicos);
}

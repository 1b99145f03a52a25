/*
 * Loads, searches, saves and deletes user profiles, leaving the SQL to the TdmUsuarioPerfil data
 * module and the running of a write to TGravacaoCadastro. Typed search text is turned into LIKE
 * patterns before it reaches the data module. A save hands over its steps as lambdas that read
 * this object's fields, and the code that comes back replaces FCodigo. Exceptions raised by a
 * write are caught here and reported through LogExceptionSemPrefixo.
 */
#include "frame/uTUsuarioPerfil.h"

#include "frame/core/uException.h"
#include "frame/uDmUsuarioPerfil.h"
#include "frame/uTGravacaoCadastro.h"
#include "frame/uTHistorico.h"

using namespace Qt::StringLiterals;

QString TUsuarioPerfil::FiltroCodigo(const QString& pCodigo)
{
    // With no wildcard typed, the whole code must match: " 12 " becomes "12", which does not find
    // 112.
    const QString t = pCodigo.trimmed();
    return t.isEmpty() ? u"%"_s : t;
}

QString TUsuarioPerfil::FiltroNome(const QString& pNome)
{
    QString t = pNome.trimmed();
    if (t.isEmpty())
        return u"%"_s;
    // The backslash is doubled first; done later, it would double the ones just added before "%"
    // and "_". Typing 50% gives 50\% here and %50\%% as the pattern.
    t.replace(u'\\', u"\\\\"_s).replace(u'%', u"\\%"_s).replace(u'_', u"\\_"_s);
    return QString(u'%' + t + u'%');
}

std::unique_ptr<TUsuarioPerfil> TUsuarioPerfil::PegarPerfil(int pCodigo)
{
    // The digits of a number hold no wildcard, so the search matches this one code and row 0 is
    // enough.
    const TDataPacket linhas = Pesquisar(QString::number(pCodigo), QString());
    if (linhas.IsEmpty())
        throw Exception(u"Código do Perfil inválido!"_s);
    auto perfil = std::make_unique<TUsuarioPerfil>(linhas.AsInteger(0, u"cdPerfil"_s),
                                                   linhas.AsString(0, u"nmPerfil"_s));
    perfil->setModulos(ListarModulos(perfil->Codigo()));
    perfil->setFuncoes(ListarFuncoes(perfil->Codigo()));
    return perfil;
}

TDataPacket TUsuarioPerfil::Pesquisar(const QString& pCodigo, const QString& pNome)
{
    return TdmUsuarioPerfil::Modulo().Pesquisar(FiltroCodigo(pCodigo), FiltroNome(pNome));
}

TDataPacket TUsuarioPerfil::ListarModulos(int pCodigo)
{
    return TdmUsuarioPerfil::Modulo().ListarModulos(pCodigo);
}

TDataPacket TUsuarioPerfil::ListarFuncoes(int pCodigo)
{
    return TdmUsuarioPerfil::Modulo().ListarFuncoes(pCodigo);
}

void TUsuarioPerfil::Salvar(THistorico& pHistorico)
{
    TdmUsuarioPerfil& dm = TdmUsuarioPerfil::Modulo();
    // Set before the save, while code 0 still tells a new profile from a changed one.
    pHistorico.setObservacao(FCodigo == 0 ? QString(u"Cadastro de Novo Perfil de Usuário: "_s + FNome)
                                          : QString(u"Alteração do Perfil de Usuário: "_s + FNome));
    TGravacaoCadastro::TPassos passos;
    // Checked with the profiles held, so that two workstations saving the same name at once
    // cannot both find it free.
    passos.Conferir = [&] {
        dm.Reservar();
        const TDataPacket mesmoNome = dm.PerfisComNome(FNome);
        // The profile's own row is no conflict: saving profile 5 accepts a row with code 5 and
        // fails on one with code 7. A new profile has code 0, so a row with a code above 0 fails
        // it.
        for (int i = 0; i < mesmoNome.RecordCount(); ++i)
            if (mesmoNome.AsInteger(i, u"cdPerfil"_s) != FCodigo)
                throw Exception(
                    u"Nome do Perfil inválido!\rJá existe outro perfil registrado com esse nome"_s);
    };
    passos.Inserir = [&] { return dm.Inserir(FNome); };
    passos.Alterar = [&](int codigo) { return dm.Alterar(codigo, FNome); };
    // The code comes as a parameter because FCodigo is still 0 at this point for a new profile.
    passos.Vinculos = [&](int codigo) {
        dm.RegravarModulos(codigo, FModulos);
        dm.RegravarFuncoes(codigo, FFuncoes);
    };
    try {
        // FCodigo is assigned only when the call returns, so a new profile whose save failed keeps
        // code 0 and is still new on the next try.
        FCodigo = TGravacaoCadastro::Salvar(dm.Conexao(), FCodigo, passos, pHistorico,
                                            u"Código do Perfil inválido!"_s);
    } catch (const Exception& e) {
        LogExceptionSemPrefixo(e.Message());
    }
}

void TUsuarioPerfil::Excluir(int pCodigo, THistorico& pHistorico)
{
    TdmUsuarioPerfil& dm = TdmUsuarioPerfil::Modulo();
    try {
        TGravacaoCadastro::Excluir(
            dm.Conexao(), pCodigo, [&dm](int codigo) { return dm.Excluir(codigo); }, pHistorico,
            u"Exclusão do Perfil de Usuário"_s, u"Código do Perfil inválido!"_s);
    } catch (const Exception& e) {
        // The method is static, so an empty profile is made just to report through.
        const TUsuarioPerfil perfil;
        if (!TQuery::ViolacaoDeChaveEstrangeira(e))
            perfil.LogExceptionSemPrefixo(e.Message());
        perfil.LogExceptionSemPrefixo(
            u"Operação inválida!\rExistem usuários cadastrados com este perfil.\rAltere o perfil "
            u"destes usuários antes de realizar esta exclusão."_s);
    }
}

QString TUsuarioPerfil::PegarModulo(int pCodigo)
{
    return TdmUsuarioPerfil::Modulo().NomeDoModulo(pCodigo);
}

QString TUsuarioPerfil::PegarFuncao(int pCodigo)
{
    return TdmUsuarioPerfil::Modulo().NomeDaFuncao(pCodigo);
}

#include "frame/uTUsuarioPerfil.h"

#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uDmPrincipal.h"
#include "frame/uDmUsuarioPerfil.h"
#include "frame/uTHistorico.h"

using namespace Qt::StringLiterals;

namespace {
TdmUsuarioPerfil& modulo()
{
    if (!dmUsuarioPerfil)
        throw Exception(u"O módulo de dados de perfis de usuário não foi criado."_s);
    return *dmUsuarioPerfil;
}

QString nomeDaLinha(TQuery& q, int codigo)
{
    return q.Valor({codigo}).toString();
}
} // namespace

QString TUsuarioPerfil::FiltroCodigo(const QString& pCodigo)
{
    const QString t = pCodigo.trimmed();
    return t.isEmpty() ? u"%"_s : t;
}

QString TUsuarioPerfil::FiltroNome(const QString& pNome)
{
    QString t = pNome.trimmed();
    if (t.isEmpty())
        return u"%"_s;
    t.replace(u'\\', u"\\\\"_s).replace(u'%', u"\\%"_s).replace(u'_', u"\\_"_s);
    return QString(u'%' + t + u'%');
}

std::unique_ptr<TUsuarioPerfil> TUsuarioPerfil::PegarPerfil(int pCodigo)
{
    const TDataPacket linhas = Pesquisar(QString::number(pCodigo), QString());
    if (linhas.IsEmpty())
        throw Exception(u"Código do Perfil inválido!"_s);
    auto perfil =
        std::make_unique<TUsuarioPerfil>(linhas.Value(0, linhas.IndiceDoCampo(u"cdPerfil"_s)).toInt(),
                                         linhas.Value(0, linhas.IndiceDoCampo(u"nmPerfil"_s)).toString());
    perfil->setModulos(ListarModulos(perfil->Codigo()));
    perfil->setFuncoes(ListarFuncoes(perfil->Codigo()));
    return perfil;
}

TDataPacket TUsuarioPerfil::Pesquisar(const QString& pCodigo, const QString& pNome)
{
    return modulo().dspPesquisar(FiltroCodigo(pCodigo), FiltroNome(pNome));
}

TDataPacket TUsuarioPerfil::ListarModulos(int pCodigo)
{
    return modulo().dspListarModulos(pCodigo);
}

TDataPacket TUsuarioPerfil::ListarFuncoes(int pCodigo)
{
    return modulo().dspListarFuncoes(pCodigo);
}

void TUsuarioPerfil::Salvar(THistorico& pHistorico)
{
    TdmUsuarioPerfil& dm = modulo();
    const TDataPacket mesmoNome = dm.dspPerfilPorNome(FNome);
    for (int i = 0; i < mesmoNome.RecordCount(); ++i)
        if (mesmoNome.Value(i, 0).toInt() != FCodigo)
            LogExceptionSemPrefixo(
                u"Nome do Perfil inválido!\rJá existe outro perfil registrado com esse nome"_s);

    pHistorico.setObservacao(FCodigo == 0 ? QString(u"Cadastro de Novo Perfil de Usuário: "_s + FNome)
                                          : QString(u"Alteração do Perfil de Usuário: "_s + FNome));
    const int codigoAnterior = FCodigo;
    try {
        TTransacao transacao(dmPrincipal->cntPrincipal);
        if (FCodigo == 0) {
            FCodigo = dm.qryInserir.Valor({FNome}).toInt();
        } else {
            dm.qryAlterar.Close();
            dm.qryAlterar.SetParams({FNome, FCodigo});
            if (dm.qryAlterar.ExecSQL() == 0)
                throw Exception(u"Código do Perfil inválido!"_s);
        }
        TdmUsuarioPerfil::RegravarVinculos(dm.qryExcluirModulos, dm.qryInserirModulo, FCodigo, FModulos,
                                           u"cdModulo"_s);
        TdmUsuarioPerfil::RegravarVinculos(dm.qryExcluirFuncoes, dm.qryInserirFuncao, FCodigo, FFuncoes,
                                           u"cdFuncao"_s);
        pHistorico.setCodigoRegistro(FCodigo);
        pHistorico.Salvar();
        transacao.Commit();
    } catch (const Exception& e) {
        FCodigo = codigoAnterior;
        LogExceptionSemPrefixo(e.Message());
    }
}

void TUsuarioPerfil::Excluir(int pCodigo, THistorico& pHistorico)
{
    TdmUsuarioPerfil& dm = modulo();
    try {
        TTransacao transacao(dmPrincipal->cntPrincipal);
        // The links go with the profile, so that a later profile given the same code
        // does not inherit them; a user holding the profile makes the delete fail.
        int excluidos = 0;
        for (TQuery* q : {&dm.qryExcluirModulos, &dm.qryExcluirFuncoes, &dm.qryExcluir}) {
            q->Close();
            q->SetParams({pCodigo});
            excluidos = q->ExecSQL();
        }
        // The last statement deletes the profile row; a code that is not there deleted
        // nothing: no audit row and no success.
        if (excluidos == 0)
            throw Exception(u"Código do Perfil inválido!"_s);
        pHistorico.setCodigoRegistro(pCodigo);
        pHistorico.setObservacao(u"Exclusão do Perfil de Usuário"_s);
        pHistorico.Salvar();
        transacao.Commit();
    } catch (const Exception& e) {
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
    return nomeDaLinha(modulo().qryPegarModulo, pCodigo);
}

QString TUsuarioPerfil::PegarFuncao(int pCodigo)
{
    return nomeDaLinha(modulo().qryPegarFuncao, pCodigo);
}

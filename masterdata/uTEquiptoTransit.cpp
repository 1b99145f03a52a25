/*
 * Manages transit equipment: search, validation, saving, deletion and the identification label. An
 * equipment owns its box type, which a search loads from the code in the row found and which
 * saving reduces to its code again. Salvar checks the fields first and then leaves the transaction
 * and audit row to TGravacaoCadastro, while Excluir runs its own transaction. The label is built
 * from the typed texts alone, without reading the database.
 */
#include "masterdata/uTEquiptoTransit.h"

#include "frame/core/uException.h"
#include "frame/data/uConexao.h"
#include "frame/data/uQuery.h"
#include "frame/data/uTextoSql.h"
#include "frame/data/uTransacao.h"
#include "frame/uTGravacaoCadastro.h"
#include "frame/uTHistorico.h"
#include "masterdata/uDmEquiptoTransit.h"
#include "masterdata/uTCaixaTipo.h"
#include "masterdata/uTEtiquetaEndereco.h"

using namespace Qt::StringLiterals;

namespace {
const QString& equipamentoNaoEncontrado()
{
    static const QString texto = u"Equipamento Transitável não encontrado!"_s;
    return texto;
}
} // namespace

TEquiptoTransit::TEquiptoTransit() = default;

TEquiptoTransit::TEquiptoTransit(int cCdEquipto, const QString& cNmEquipto, int cQtdeCxa,
                                 std::unique_ptr<TCaixaTipo> cCdCaixaTipo)
    : FCdEquipto(cCdEquipto), FNmEquipto(cNmEquipto), FQtdeCxa(cQtdeCxa),
      FCdCaixaTipo(std::move(cCdCaixaTipo))
{
}

// Placed here, where TCaixaTipo is complete, because the header just forward-declares the type
// that the unique_ptr deletes.
TEquiptoTransit::~TEquiptoTransit() = default;

void TEquiptoTransit::setCdCaixaTipo(std::unique_ptr<TCaixaTipo> valor)
{
    FCdCaixaTipo = std::move(valor);
}

TDataPacket TEquiptoTransit::Lista(int pCdEquipto, const QString& pNmEquipto)
{
    return TDmEquiptoTransit::Modulo().Lista(pCdEquipto, pNmEquipto);
}

QString TEquiptoTransit::FiltroNome(const QString& pNome)
{
    return FiltroContem(pNome);
}

int TEquiptoTransit::CodigoDoTexto(const QString& pTexto)
{
    bool numero = false;
    // The conversion takes the whole text: " 12 " gives 12, "12a" gives 0, and so does a number
    // too large for int. Pesquisar treats that 0 as not found.
    const int codigo = pTexto.trimmed().toInt(&numero);
    return numero ? codigo : 0;
}

std::unique_ptr<TEquiptoTransit> TEquiptoTransit::Pesquisar(int pCdEquipto, const QString& pNmEquipto)
{
    // Code 0 would match every equipment: it names none.
    const TDataPacket linhas = pCdEquipto == 0 ? TDataPacket() : Lista(pCdEquipto, pNmEquipto);
    // Covers both code 0, which skips the query, and a search without rows. The call raises, so
    // row 0 exists below.
    if (linhas.IsEmpty())
        TEquiptoTransit().LogExceptionSemPrefixo(equipamentoNaoEncontrado());
    return std::make_unique<TEquiptoTransit>(
        linhas.AsInteger(0, u"CdEquipto"_s), linhas.AsString(0, u"NmEquipto"_s),
        linhas.AsInteger(0, u"QtdeCxa"_s), TCaixaTipo::PegarTipoCaixa(linhas.AsInteger(0, u"cdCaixaTipo"_s)));
}

void TEquiptoTransit::Salvar(THistorico& pHistorico)
{
    // Each LogException raises, so the user sees one problem at a time, in this order, and nothing
    // is written before all checks pass.
    if (FNmEquipto.trimmed().isEmpty())
        LogException(u"Informe uma descrição(Nome) para o Equipamento Transitável."_s);
    // Counts Unicode code points, not the UTF-16 units of QString::size(): an emoji outside the
    // basic plane counts as 1 here and as 2 there. The name is measured untrimmed, as it is saved.
    if (FNmEquipto.toUcs4().size() > TamanhoNome)
        LogException(u"A descrição(Nome) do Equipamento Transitável pode ter no máximo %1 caracteres."_s.arg(
            TamanhoNome));
    if (FQtdeCxa <= 0)
        LogException(u"Informe a capacidade em Caixas para o Equipamento Transitável."_s);
    // The null test must come first, since the second test reads the code through the pointer.
    if (!FCdCaixaTipo || FCdCaixaTipo->Codigo() <= 0)
        LogException(u"Informe o Tipo de Caixa para o Equipamento Transitável."_s);
    pHistorico.setObservacao(FCdEquipto == 0
                                 ? u"Cadastro de novo Equipamento Transitável: "_s + FNmEquipto
                                 : u"Alteração do Cadastro de Equipamento Transitável: "_s + FNmEquipto);
    TDmEquiptoTransit& dm = TDmEquiptoTransit::Modulo();
    const int tipo = FCdCaixaTipo->Codigo();
    TGravacaoCadastro::TPassos passos;
    // No Conferir step is set, so this class makes no check for a name already used by another
    // equipment.
    passos.Inserir = [&] { return dm.Inserir(FNmEquipto, FQtdeCxa, tipo); };
    passos.Alterar = [&](int codigo) { return dm.Alterar(codigo, FNmEquipto, FQtdeCxa, tipo); };
    try {
        // The code is taken over only on success; after a failure the object can be saved again as
        // the same new or existing equipment.
        FCdEquipto = TGravacaoCadastro::Salvar(dm.Conexao(), FCdEquipto, passos, pHistorico,
                                               equipamentoNaoEncontrado());
    } catch (const Exception& e) {
        // The box type deleted since it was loaded: the server's refusal says nothing to the user.
        if (TQuery::ViolacaoDeChaveEstrangeira(e))
            LogException(u"Código do Tipo de Caixa não encontrado!"_s);
        LogExceptionExcetoQueda(e);
    }
}

void TEquiptoTransit::Excluir(int pCdEquipto, THistorico& /*pHistorico*/)
{
    TDmEquiptoTransit& dm = TDmEquiptoTransit::Modulo();
    try {
        // The transaction lives inside the try block, so it is destroyed before the handler logs.
        // Leaving without Commit gives up the deletion.
        TTransacao transacao(dm.Conexao());
        // An equipment no longer there deleted nothing: no success to report.
        if (dm.Excluir(pCdEquipto) == 0)
            throw Exception(equipamentoNaoEncontrado());
        transacao.Commit();
    } catch (const Exception& e) {
        const TEquiptoTransit equipamento;
        // Connection errors are sorted out first, so that they are not hidden behind the general
        // deletion message.
        if (TConexao::ErroDeConexao(e))
            equipamento.LogExceptionExcetoQueda(e);
        // The log keeps the real cause; the exception raised below carries just the general text.
        equipamento.LogError(e.Message());
        equipamento.LogError(u"Erro na operação! Não foi possível exluir o Equipamento Transitável!"_s);
        throw Exception(u"Erro na operação!\rNão foi possível exluir o Equipamento Transitável!"_s);
    }
}

bool TEquiptoTransit::CheckSeparacao(qint64 pCdVolume)
{
    return TDmEquiptoTransit::Modulo().TotalCorte(pCdVolume) > 0;
}

std::unique_ptr<TEtiquetaEndereco> TEquiptoTransit::Etiqueta(const QString& pCodigo, const QString& pNome)
{
    const int codigo = CodigoDoTexto(pCodigo);
    // Widened to 64 bits before the sign changes, because the lowest int, -2147483648, has no
    // positive counterpart in int.
    const qint64 absoluto = codigo < 0 ? -qint64{codigo} : qint64{codigo};
    auto etiqueta = std::make_unique<TEtiquetaEndereco>();
    etiqueta->setTipo(etProduto);
    etiqueta->setTamanho(etMedia);
    // Taken from the converted number, so "007" is printed as "7" and "abc" as "0".
    etiqueta->setEndereco(QString::number(codigo));
    // The sign is added outside the padding: 42 gives "000000042" and -42 gives "-000000042",
    // where padding "-42" itself would put zeros before the sign. A ten-digit code is not cut.
    etiqueta->setCodBarras((codigo < 0 ? u"-"_s : QString()) +
                           QString::number(absoluto).rightJustified(9, u'0'));
    etiqueta->setProduto(pNome);
    return etiqueta;
}

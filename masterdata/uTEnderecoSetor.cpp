/*
 * Searches, loads, saves and deletes address sectors, leaving the database statements to
 * TdmEnderecoSetor. A sector holds its control type twice, as a code and as an owned object that
 * is loaded when first asked for, and the setters keep the two in step. Saving hands its steps as
 * lambdas to TGravacaoCadastro, which returns the code the object then takes. Deletion works from
 * a code alone and separates refusals caused by linked rows from other failures.
 */
#include "masterdata/uTEnderecoSetor.h"

#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/uTGravacaoCadastro.h"
#include "frame/uTHistorico.h"
#include "masterdata/uDmEnderecoSetor.h"
#include "masterdata/uTProdutoControle.h"
#include "frame/data/uTextoSql.h"

using namespace Qt::StringLiterals;

namespace {
// Wildcards in the text stay active, so "A%" still works as a pattern in Pesquisar and
// PesquisarPorNome; Pesquisar2 passes its texts through SemCuringas instead.
QString padrao(const QString& texto)
{
    const QString t = texto.trimmed();
    return t.isEmpty() ? u"%"_s : t;
}

const QString& codigoInvalido()
{
    static const QString texto = u"Código de Setor de Endereço inválido!"_s;
    return texto;
}
} // namespace

TEnderecoSetor::TEnderecoSetor() : FControle(std::make_unique<TProdutoControle>()) {}

// Defined here because the header just forward-declares TProdutoControle, and the unique_ptr needs
// the full type to delete it.
TEnderecoSetor::~TEnderecoSetor() = default;

QString TEnderecoSetor::MensagemNomeRepetido()
{
    return u"Nome de Setor já cadastrado. Informe outro nome..."_s;
}

// With code 3 held, setting 5 drops the object and the next GetProdutoControle loads 5; setting 3
// again keeps it. Pointers obtained earlier from GetProdutoControle dangle once the object is
// dropped.
void TEnderecoSetor::setProdutoControle(int valor)
{
    FProdutoControle = valor;
    if (FControle && FControle->Codigo() != valor)
        FControle.reset();
}

TProdutoControle* TEnderecoSetor::GetProdutoControle()
{
    // A loaded object is kept, so later calls return it without another query. The sector stays
    // its owner; callers must not delete the pointer.
    if (!FControle && FProdutoControle > 0)
        FControle = TProdutoControle::PegarProdutoControle(FProdutoControle);
    return FControle.get();
}

void TEnderecoSetor::SetProdutoControle(std::unique_ptr<TProdutoControle> valor)
{
    // The move comes first because the code is then read from the object now held; valor is empty
    // afterwards.
    FControle = std::move(valor);
    FProdutoControle = FControle ? FControle->Codigo() : 0;
}

TDataPacket TEnderecoSetor::Pesquisar(const QString& pCodigo, const QString& pNome,
                                      const QString& pTipoEndereco)
{
    return TdmEnderecoSetor::Modulo().Pesquisar(padrao(pCodigo), padrao(pNome), padrao(pTipoEndereco));
}

TDataPacket TEnderecoSetor::PesquisarPorNome(const QString& pCodigo, const QString& pNome,
                                             const QString& pTipoEndereco)
{
    return TdmEnderecoSetor::Modulo().PesquisarPorNome(padrao(pCodigo), padrao(pNome), padrao(pTipoEndereco));
}

TDataPacket TEnderecoSetor::Pesquisar2(const QString& pCodigo, const QString& pNome,
                                       const QString& pTipoEndereco)
{
    const QString codigo = pCodigo.trimmed();
    const QString tipo = pTipoEndereco.trimmed();
    // A blank name yields "%%", which still matches any name, so unlike code and type it needs no
    // special case.
    return TdmEnderecoSetor::Modulo().Pesquisar2(codigo.isEmpty() ? u"%"_s : SemCuringas(codigo),
                                                 u'%' + SemCuringas(pNome.trimmed()) + u'%',
                                                 tipo.isEmpty() ? u"%"_s : SemCuringas(tipo));
}

std::unique_ptr<TEnderecoSetor> TEnderecoSetor::PegarSetor(int pCodigo)
{
    // The code goes in as a pattern without wildcards, so 12 finds sector 12 and not 112.
    const TDataPacket linhas = TdmEnderecoSetor::Modulo().Pesquisar(QString::number(pCodigo), u"%"_s, u"%"_s);
    // The call raises, so the reads of row 0 below are not reached with an empty result.
    if (linhas.IsEmpty())
        TEnderecoSetor().LogExceptionSemPrefixo(codigoInvalido());
    auto setor = std::make_unique<TEnderecoSetor>();
    setor->setCodigo(linhas.AsInteger(0, u"cdEnderecoSetor"_s));
    setor->setNome(linhas.AsString(0, u"nmEnderecoSetor"_s));
    // A code other than 0 releases the empty control type made by the constructor; the real one is
    // loaded when first requested.
    setor->setProdutoControle(linhas.AsInteger(0, u"cdProdutoControle"_s));
    // The flags are integer columns: 1 means true, any other value false.
    setor->setExigirLote(linhas.AsInteger(0, u"ExigirLote"_s) == 1);
    setor->setConfAuto(linhas.AsInteger(0, u"SeparacaoConf"_s) == 1);
    setor->setSNGPC(linhas.AsInteger(0, u"ControlSNGPC"_s) == 1);
    setor->setBeepLoteSNGPC(linhas.AsInteger(0, u"BeepLoteSNGPC"_s) == 1);
    return setor;
}

int TEnderecoSetor::OutroSetorComNome(const QString& pNome, int pCodigo)
{
    const TDataPacket linhas = TdmEnderecoSetor::Modulo().SetoresComNome(pNome.trimmed());
    // The sector's own row is skipped, so it can be saved again under an unchanged name. The first
    // row with a different code decides the result.
    for (int i = 0; i < linhas.RecordCount(); ++i)
        if (linhas.AsInteger(i, u"CdEnderecoSetor"_s) != pCodigo)
            return linhas.AsInteger(i, u"CdEnderecoSetor"_s);
    return 0;
}

TDataPacket TEnderecoSetor::ListarEnderecoSetor()
{
    return TdmEnderecoSetor::Modulo().ListarEnderecoSetor();
}

void TEnderecoSetor::Salvar(THistorico& pHistorico)
{
    TdmEnderecoSetor& dm = TdmEnderecoSetor::Modulo();
    // Resolved before the try block, so a failure while loading the control type leaves Salvar
    // without passing through the LogException below. A null control type is written as code 0.
    const TProdutoControle* controle = GetProdutoControle();
    const int cdControle = controle ? controle->Codigo() : 0;
    // Chosen before saving, while code 0 still tells a new sector from an existing one.
    pHistorico.setObservacao(FCodigo == 0 ? u"Inclusão de Novo Setor de Endereço"_s
                                          : u"Alteração do Cadastro de Setor de Endereços"_s);
    TGravacaoCadastro::TPassos passos;
    // Checked with the sector tables held, so that two workstations saving the same name at
    // once cannot both find it free.
    passos.Conferir = [&] {
        dm.ReservarSetores();
        if (OutroSetorComNome(FNome, FCodigo) != 0)
            throw Exception(MensagemNomeRepetido());
    };
    passos.Inserir = [&] { return dm.InserirSetor(FNome); };
    passos.Alterar = [&](int codigo) { return dm.AlterarSetorAntigo(codigo, FNome); };
    // The insert and update steps carry just the name; the control type and the flags are written
    // here. An update that touches no row raises, so the save does not end with them missing.
    passos.Vinculos = [&](int codigo) {
        // The sector row of a new code was made by the database from the older row.
        if (dm.AlterarSetor(codigo, FNome, cdControle, fExigirLote, fConfAuto, FSNGPC, FBeepLoteSNGPC) == 0)
            throw Exception(codigoInvalido());
    };
    try {
        // The assignment happens only if Salvar returns. After a failure a new sector still has
        // code 0, and another attempt inserts again.
        FCodigo = TGravacaoCadastro::Salvar(dm.Conexao(), FCodigo, passos, pHistorico, codigoInvalido());
    } catch (const Exception& e) {
        LogException(e.Message());
    }
}

void TEnderecoSetor::Excluir(int pCodigo, THistorico& pHistorico)
{
    TdmEnderecoSetor& dm = TdmEnderecoSetor::Modulo();
    static const QString vinculos = u"Existem vínculos que impedem a exclusão deste Setor."_s;
    // Set just before the throw below, so the handler can tell this refusal from other exceptions
    // without comparing texts.
    bool recusado = false;
    try {
        TGravacaoCadastro::Excluir(
            dm.Conexao(), pCodigo,
            [&](int codigo) {
                // Counted inside the deletion step, so a sector with addresses is refused before
                // ExcluirSetor is tried.
                if (dm.EnderecosDoSetor(codigo) > 0) {
                    recusado = true;
                    throw Exception(vinculos);
                }
                return dm.ExcluirSetor(codigo);
            },
            pHistorico, u"Exclusão de Setor de Endereços"_s, codigoInvalido());
    } catch (const Exception& e) {
        const TEnderecoSetor setor;
        // Only a refusal for rows that refer to the sector gets the links message; any
        // other failure reaches the user as it is.
        if (!recusado && !TQuery::ViolacaoDeChaveEstrangeira(e))
            setor.LogExceptionSemPrefixo(e.Message());
        // The log text stays on one line, while the exception puts "\r" between its two sentences.
        setor.LogError(u"Operação inválida! "_s + vinculos);
        throw Exception(u"Operação inválida!\r"_s + vinculos);
    }
}

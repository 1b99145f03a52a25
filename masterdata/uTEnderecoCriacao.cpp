// TEndereco: the address window's range save and the creation of a structure of addresses
// (generated codes, their existence read in one query, created in one transaction).
#include "frame/core/uException.h"
#include "frame/data/uChave.h"
#include "frame/data/uTransacao.h"
#include "frame/uTHistorico.h"
#include "masterdata/uDmEndereco.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTEnderecoSetor.h"
#include "masterdata/uTEnderecoTipo.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// The number written with at least that many digits, zeros in front.
QString comZeros(qint64 pNumero, int pDigitos)
{
    return u"%1"_s.arg(pNumero, pDigitos, 10, QChar(u'0'));
}

// How many values an inclusive range holds (none when the final is below the initial).
qint64 tamanho(int pInicial, int pFinal)
{
    return pFinal < pInicial ? 0 : static_cast<qint64>(pFinal) - pInicial + 1;
}

// Raises, naming the first, when one of the codes is an address already.
void recusarExistentes(const QStringList& pCodigos)
{
    const QHash<QString, int> existentes = TEndereco::Existentes(pCodigos);
    for (const QString& codigo : pCodigos)
        if (existentes.contains(codigo))
            throw Exception(u"O Endereço("_s + codigo + u") já está cadastrado."_s);
}
} // namespace

QStringList TEndereco::CodigosDaFaixa(const QString& pInicial, const QString& pFinal)
{
    static const QRegularExpression digitos(u"^[0-9]{1,18}$"_s);
    const QString inicial = pInicial.trimmed();
    const QString final = pFinal.trimmed().isEmpty() ? inicial : pFinal.trimmed();
    if (!digitos.match(inicial).hasMatch() || !digitos.match(final).hasMatch())
        throw Exception(u"O Endereço deve conter somente números."_s);
    const qint64 de = inicial.toLongLong();
    const qint64 ate = final.toLongLong();
    if (ate < de)
        throw Exception(u"O Endereço Final é menor que o Endereço Inicial."_s);
    if (ate - de + 1 > MaiorFaixa)
        throw Exception(u"Faixa de Endereço muito grande: no máximo "_s + QLocale().toString(MaiorFaixa) +
                        u" endereços por vez."_s);
    QStringList codigos;
    codigos.reserve(static_cast<qsizetype>(ate - de + 1));
    for (qint64 n = de; n <= ate; ++n)
        codigos << comZeros(n, static_cast<int>(inicial.size()));
    return codigos;
}

QHash<QString, int> TEndereco::Existentes(const QStringList& pCodigos)
{
    QHash<QString, int> existentes;
    if (pCodigos.isEmpty())
        return existentes;
    // One query over the smallest and the largest code (as text); the codes asked for are
    // picked from it.
    const auto [menor, maior] = std::minmax_element(pCodigos.cbegin(), pCodigos.cend());
    const TDataPacket linhas = TdmEndereco::Modulo().EnderecosEntre(*menor, *maior);
    if (linhas.IsEmpty())
        return existentes;
    QSet<QString> pedidos(pCodigos.cbegin(), pCodigos.cend());
    const int nome = linhas.IndiceDoCampo(u"NmEndereco"_s);
    const int chave = linhas.IndiceDoCampo(u"CdEndereco"_s);
    for (int i = 0; i < linhas.RecordCount(); ++i) {
        const QString codigo = linhas.Value(i, nome).toString();
        if (pedidos.contains(codigo))
            existentes.insert(codigo, linhas.Value(i, chave).toInt());
    }
    return existentes;
}

void TEndereco::SalvarFaixa(const QString& pInicial, const QString& pFinal, THistorico& pHistorico)
{
    const QStringList codigos = CodigosDaFaixa(pInicial, pFinal);
    TdmEndereco& dm = TdmEndereco::Modulo();
    try {
        TTransacao transacao(dm.Conexao());
        // Another workstation may have created one of them since the window checked.
        TChave::Travar(dm.Conexao(), u"Endereco"_s);
        recusarExistentes(codigos);
        for (const QString& codigo : codigos) {
            TEndereco endereco(0, codigo, FVolume, FStatus);
            endereco.setRua(std::make_unique<TEnderecoRua>(FRua->Codigo(), FRua->Nome()));
            endereco.Setor().setCodigo(FSetor->Codigo());
            endereco.Setor().setNome(FSetor->Nome());
            endereco.Tipo().setCodigo(FTipo->Codigo());
            endereco.Salvar(pHistorico);
        }
        transacao.Commit();
    } catch (const Exception& e) {
        // A message of the single save carries the class name already.
        if (e.Message().startsWith(Prefixo()))
            throw;
        LogException(e.Message());
    }
}

int TEndereco::SalvarCreateEnd(const QList<TNovoEndereco>& pEnderecos, int pRua, int pSetor)
{
    TdmEndereco& dm = TdmEndereco::Modulo();
    QStringList codigos;
    codigos.reserve(pEnderecos.size());
    for (const TNovoEndereco& e : pEnderecos)
        codigos << e.Localizacao;
    try {
        TTransacao transacao(dm.Conexao());
        TChave::Travar(dm.Conexao(), u"Endereco"_s);
        recusarExistentes(codigos);
        for (const TNovoEndereco& e : pEnderecos) {
            dm.InserirEnderecoAntigo(e.Localizacao, pSetor, pRua);
            if (e.Volume > 0)
                dm.AlterarVolume(e.Localizacao, e.Volume);
        }
        transacao.Commit();
    } catch (const Exception& e) {
        TEndereco().LogExceptionSemPrefixo(e.Message());
    }
    return static_cast<int>(pEnderecos.size());
}

QStringList TEndereco::CodigosDaEstrutura(const TEstrutura& e)
{
    const qint64 total = tamanho(e.RuaInicial, e.RuaFinal) * tamanho(e.PredioInicial, e.PredioFinal) *
                         tamanho(e.NivelInicial, e.NivelFinal) * tamanho(e.PosicaoInicial, e.PosicaoFinal);
    if (total > MaiorEstrutura)
        throw Exception(u"A estrutura informada tem "_s + QLocale().toString(total) +
                        u" endereços: gere no máximo "_s + QLocale().toString(MaiorEstrutura) +
                        u" endereços por vez."_s);
    QStringList codigos;
    codigos.reserve(static_cast<qsizetype>(total));
    for (int rua = e.RuaInicial; rua <= e.RuaFinal; ++rua)
        for (int predio = e.PredioInicial; predio <= e.PredioFinal; ++predio)
            for (int nivel = e.NivelInicial; nivel <= e.NivelFinal; ++nivel)
                for (int posicao = e.PosicaoInicial; posicao <= e.PosicaoFinal; ++posicao)
                    codigos << comZeros(rua, 2) + comZeros(predio, 2) + comZeros(nivel, 2) +
                                   comZeros(posicao, 3);
    return codigos;
}

TDataPacket TEndereco::ListaDeCriacao()
{
    return TDataPacket({TFieldDef(u"Endereco"_s, ftString, 12, u"Endereço"_s),
                        TFieldDef(u"Status"_s, ftInteger), TFieldDef(u"VolumePadrao"_s, ftInteger),
                        TFieldDef(u"NmEndereco"_s, ftString, 20)});
}

int TEndereco::AcrescentarEstrutura(TDataPacket& pLista, const TEstrutura& pEstrutura,
                                    const QString& pMascara, int pVolume)
{
    const QStringList codigos = CodigosDaEstrutura(pEstrutura);
    const QHash<QString, int> existentes = Existentes(codigos);
    const int campo = pLista.IndiceDoCampo(u"Endereco"_s);
    QSet<QString> listados;
    listados.reserve(pLista.RecordCount() + codigos.size());
    for (int i = 0; i < pLista.RecordCount(); ++i)
        listados.insert(pLista.Value(i, campo).toString());
    pLista.Reserve(pLista.RecordCount() + static_cast<int>(codigos.size()));
    int acrescentados = 0;
    for (const QString& codigo : codigos) {
        const QString texto = AplicarMascara(codigo, pMascara);
        if (listados.contains(texto))
            continue;
        listados.insert(texto);
        pLista.AppendRow({texto, existentes.contains(codigo) ? 1 : 0, pVolume, codigo});
        ++acrescentados;
    }
    return acrescentados;
}

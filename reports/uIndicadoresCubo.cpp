/*
 * Gives pivot cubes their shared number formats, date, filter and data fields, and the ratios
 * computed over their totals. The ratios take plain doubles and return a QVariant, so that each
 * can decide whether a zero base means no value or zero. EficienciaSeparacao and ProdutividadeHora
 * cut their result through ParteInteira, while Percentual and PercentualItensErros keep the full
 * quotient.
 */
#include "reports/uIndicadoresCubo.h"

#include "frame/core/uException.h"
#include "frame/pivot/uGradeCubo.h"
#include "frame/uFuncoes.h"
#include "frame/uTParametro.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace IndicadoresCubo {

namespace {
// Both values whole numbers that a 64-bit product of 10000 holds.
bool Inteiros(double a, double b)
{
    // With a below 1e14, a factor of 10000 gives at most 1e18, under the 64-bit limit of about
    // 9.2e18.
    constexpr double limite = 1e14;
    return std::floor(a) == a && std::floor(b) == b && std::abs(a) < limite && std::abs(b) < limite;
}

// The whole part of a × fator ÷ b; exact for whole quantities (29 of 100 gives 2900, where
// 0.29 × 10000 in binary floating point would give 2899).
qint64 ParteInteira(double a, double fator, double b)
{
    // The divisor must not be zero, which both callers test first. The factor is cast to an
    // integer, so it has to be whole, as 10000 and 3600 are.
    if (Inteiros(a, b))
        return qint64(a) * qint64(fator) / qint64(b);
    return qint64(std::trunc(a * fator / b));
}
} // namespace

QString FormatoQuantidade()
{
    return u"###,###,###,###0"_s;
}

QString FormatoPercentual()
{
    return u"0.00%"_s;
}

void CamposData(TCubo& pCubo, const QString& pCampo)
{
    // The three fields read the same source column and differ only in the date part they group by:
    // years across, months and days down.
    pCubo.AdicionarCampo({u"fldAno"_s, pCampo, u"Ano"_s, TAreaCubo::Coluna, TGrupoData::Ano});
    pCubo.AdicionarCampo({u"fldMes"_s, pCampo, u"Mês"_s, TAreaCubo::Linha, TGrupoData::Mes});
    pCubo.AdicionarCampo({u"fldDia"_s, pCampo, u"Dia"_s, TAreaCubo::Linha, TGrupoData::Dia});
}

void Filtro(TCubo& pCubo, const QString& pCampo, const QString& pTitulo)
{
    pCubo.AdicionarCampo({u"fld"_s + pCampo, pCampo, pTitulo, TAreaCubo::Filtro});
}

TCampoCubo& Dado(TCubo& pCubo, const QString& pNome, const QString& pCampo, const QString& pTitulo,
                 TResumoCubo pResumo, const QString& pFormato)
{
    TCampoCubo c{pNome, pCampo, pTitulo, TAreaCubo::Dados};
    c.Resumo = pResumo;
    c.Formato = pFormato;
    return pCubo.AdicionarCampo(c);
}

double ParametroDecimal(const QString& pNome)
{
    const QString texto = TParametro::PegarParametro(pNome).trimmed();
    bool ok = false;
    // The user's locale is tried first, so where the point separates thousands, "1.500" is read as
    // 1500.
    double valor = QLocale().toDouble(texto, &ok);
    // A value written with a decimal point by another program is read as well.
    if (!ok)
        valor = QLocale::c().toDouble(texto, &ok);
    // Blank text fails both readings and raises as well; it does not count as zero.
    if (!ok)
        throw Exception(u"'"_s + texto + u"' não é um valor de ponto flutuante válido"_s);
    return valor;
}

QVariant EficienciaSeparacao(double pAtendida, double pSolicitada)
{
    if (pSolicitada == 0)
        return {};
    // Cut, not rounded, to hundredths of a percent: 2 of 3 gives 6666, then 66.66, then 0.6666.
    return double(ParteInteira(pAtendida, 10000, pSolicitada)) / 100.0 / 100.0;
}

QVariant ProdutividadeHora(double pUnidades, double pSegundos)
{
    if (pSegundos == 0)
        return {};
    // Whole units per hour, cut: 100 units in 7000 seconds give 360000 / 7000, that is 51.
    return ParteInteira(pUnidades, 3600, pSegundos);
}

QVariant Percentual(double pParte, double pBase)
{
    if (pBase == 0)
        return 0.0;
    return pParte / pBase;
}

QVariant PercentualItensErros(double pErros, double pReconferidos)
{
    if (pReconferidos <= 0)
        return 0.0;
    // Capped at 1, so 12 errors over 10 rechecked show 100%, while 3 over 10 give 0.3.
    if (pErros >= pReconferidos)
        return 1.0;
    return pErros / pReconferidos;
}

void AplicarEnderecoPicking(TDataPacket& pPacote)
{
    // Read once here and reused for each row.
    const QString mascara = TParametro::PegarParametro(u"endMascaraPicking"_s);
    pPacote.AddField(TFieldDef(u"Endereco"_s, ftString),
                     [&](int i) { return AplicarMascara(pPacote.AsString(i, u"nmEndereco"_s), mascara); });
}

void Esvaziar(TGradeCubo& pGrade)
{
    pGrade.Cubo().DefinirFonte(nullptr);
    // Redraws the grid after its source is removed, so the old figures do not stay on the screen.
    pGrade.Atualizar();
}

} // namespace IndicadoresCubo

// SGP4 and its deep-space part, written from the equations of "Revisiting
// Spacetrack Report #3" (AIAA 2006-6753). The names of the intermediate
// quantities follow the report's, so that each line can be checked against
// its equations; the structure is this library's own: what depends only on
// the elements is worked out in the constructor, what depends on the time
// in propagate().
#include "orbit/sgp4.h"

#include "orbit/frames.h"
#include "orbit/words.h"

#include <cmath>
#include <numbers>

namespace orbit {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double twoPi = 2 * std::numbers::pi;
constexpr double degree = pi / 180;
// The exponent of Kepler's third law in these units: a = (xke / n)^(2/3), with a in earth radii
// and n in rad/min.
constexpr double x2o3 = 2.0 / 3.0;

// WGS-72, as the element sets are fitted with it.
namespace wgs72 {
constexpr double mu = 398600.8;           // km³/s²
constexpr double radius = 6378.135;       // km
constexpr double j2 = 0.001082616;
constexpr double j3 = -0.00000253881;
constexpr double j4 = -0.00000165597;
constexpr double j3oj2 = j3 / j2;
} // namespace wgs72

// sqrt(mu / radius³) in 1/min: the earth radii and minutes SGP4 works in.
const double xke = 60.0 / std::sqrt(wgs72::radius * wgs72::radius * wgs72::radius / wgs72::mu);
// Turns a speed in SGP4's units into km/s; it comes to about 7.905.
const double kmPerSecond = wgs72::radius * xke / 60.0;

constexpr double minutesPerDay = 1440.0;
// Turns revolutions per day into rad/min: 15 rev/day becomes about 0.06545.
constexpr double radiansPerMinutePerRevPerDay = twoPi / minutesPerDay;

// The sun's and the moon's constants of the deep-space part.
constexpr double zes = 0.01675, zel = 0.05490;  // eccentricities of the sun's and moon's orbits
constexpr double zns = 1.19459e-5, znl = 1.5835218e-4;  // their mean motions, rad/min
constexpr double c1ss = 2.9864797e-6, c1l = 4.7968065e-7;
constexpr double zsinis = 0.39785416, zcosis = 0.91744867;  // the ecliptic's obliquity
constexpr double zcosgs = 0.1945905, zsings = -0.98088458;

// The earth's rotation, rad/min.
constexpr double rptim = 4.37526908801129966e-3;

// The resonance integration's step, minutes.
constexpr double step = 720.0;

double cube(double x) { return x * x * x; }

// The part of the lunar-solar terms common to the sun and the moon: the
// coefficients of one perturbing body on the satellite's orbit.
struct BodyTerms {
    // s1 to s4 carry the body's strength, all being multiples of cc / nm; s5 to s7 are pure
    // geometry.
    double s1, s2, s3, s4, s5, s6, s7;
    double z1, z2, z3, z11, z12, z13, z21, z22, z23, z31, z32, z33;
};

// One perturbing body whose orbit is described by the cosines and sines of
// its argument (g), its inclination to the satellite's reference (i) and its
// node relative to the satellite's (h), with the constant c of its mass.
BodyTerms bodyTerms(double zcosg, double zsing, double zcosi, double zsini, double zcosh, double zsinh, double cc,
                    double cosim, double sinim, double cosomm, double sinomm, double em, double emsq, double nm)
{
    const double betasq = 1 - emsq;
    const double rtemsq = std::sqrt(betasq);

    // a1 to a10 express the body's orbit in axes tied to the satellite's orbital plane: first the
    // angles g, i and h are combined, then a2, a4, a5 and a6 turn the result by the satellite's
    // inclination.
    const double a1 = zcosg * zcosh + zsing * zcosi * zsinh;
    const double a3 = -zsing * zcosh + zcosg * zcosi * zsinh;
    const double a7 = -zcosg * zsinh + zsing * zcosi * zcosh;
    const double a8 = zsing * zsini;
    const double a9 = zsing * zsinh + zcosg * zcosi * zcosh;
    const double a10 = zcosg * zsini;
    const double a2 = cosim * a7 + sinim * a8;
    const double a4 = cosim * a9 + sinim * a10;
    const double a5 = -sinim * a7 + cosim * a8;
    const double a6 = -sinim * a9 + cosim * a10;

    // x1 to x8 turn the same components on by the argument of perigee, so that they refer to the
    // satellite's perigee.
    const double x1 = a1 * cosomm + a2 * sinomm;
    const double x2 = a3 * cosomm + a4 * sinomm;
    const double x3 = -a1 * sinomm + a2 * cosomm;
    const double x4 = -a3 * sinomm + a4 * cosomm;
    const double x5 = a5 * sinomm;
    const double x6 = a6 * sinomm;
    const double x7 = a5 * cosomm;
    const double x8 = a6 * cosomm;

    BodyTerms b;
    // z31 to z33 come first because z1 to z3 are built from them.
    b.z31 = 12 * x1 * x1 - 3 * x3 * x3;
    b.z32 = 24 * x1 * x2 - 6 * x3 * x4;
    b.z33 = 12 * x2 * x2 - 3 * x4 * x4;
    b.z1 = 3 * (a1 * a1 + a2 * a2) + b.z31 * emsq;
    b.z2 = 6 * (a1 * a3 + a2 * a4) + b.z32 * emsq;
    b.z3 = 3 * (a3 * a3 + a4 * a4) + b.z33 * emsq;
    b.z11 = -6 * a1 * a5 + emsq * (-24 * x1 * x7 - 6 * x3 * x5);
    b.z12 = -6 * (a1 * a6 + a3 * a5) + emsq * (-24 * (x2 * x7 + x1 * x8) - 6 * (x3 * x6 + x4 * x5));
    b.z13 = -6 * a3 * a6 + emsq * (-24 * x2 * x8 - 6 * x4 * x6);
    b.z21 = 6 * a2 * a5 + emsq * (24 * x1 * x5 - 6 * x3 * x7);
    b.z22 = 6 * (a4 * a5 + a2 * a6) + emsq * (24 * (x2 * x5 + x1 * x6) - 6 * (x4 * x7 + x3 * x8));
    b.z23 = 6 * a4 * a6 + emsq * (24 * x2 * x6 - 6 * x4 * x8);
    // Finishes z1 to z3 in place: each is doubled and given its betasq term. This must run once,
    // after the first values above are complete.
    b.z1 = b.z1 + b.z1 + betasq * b.z31;
    b.z2 = b.z2 + b.z2 + betasq * b.z32;
    b.z3 = b.z3 + b.z3 + betasq * b.z33;
    // The order matters here: s2 and s4 are scaled from s3, and s1 from s4. A motion of zero would
    // divide by zero, which the constructor's check on the mean motion rules out.
    b.s3 = cc / nm;
    b.s2 = -0.5 * b.s3 / rtemsq;
    b.s4 = b.s3 * rtemsq;
    b.s1 = -15 * em * b.s4;
    b.s5 = x1 * x3 + x2 * x4;
    b.s6 = x2 * x3 + x1 * x4;
    b.s7 = x2 * x4 - x1 * x3;
    return b;
}

// The periodic terms of one body at its mean anomaly zm: f2, f3 and sin(zf).
struct Phase {
    double f2, f3, sinzf;
};
Phase phase(double zm, double eccentricity)
{
    // The true anomaly to first order in the eccentricity. With the moon's 0.0549 and zm = π/2 it
    // is 1.5708 + 0.1098 = 1.6806.
    const double zf = zm + 2 * eccentricity * std::sin(zm);
    const double sinzf = std::sin(zf);
    // The first two are −cos(2 zf)/4 and −sin(2 zf)/4 written with single angles, so both stay
    // within ±0.25.
    return {0.5 * sinzf * sinzf - 0.25, -0.5 * sinzf * std::cos(zf), sinzf};
}

// True close to 0° and close to 180° alike, where sin i is so small that the node's rate, which is
// divided by it, would grow without bound.
bool nearlyEquatorial(double inclination)
{
    constexpr double limit = 5.2359877e-2;  // 3°
    return inclination < limit || inclination > pi - limit;
}

} // namespace

// Converts the elements to radians and minutes, then works out each coefficient that does not
// depend on the time. Later blocks use the members set by earlier ones, so their order matters.
// Unusable elements leave valid_ false and the coefficients unset, and propagate() tests the flag
// before it reads them.
Sgp4::Sgp4(const Elements &elements) : epoch_(elements.epoch)
{
    ecc_ = elements.eccentricity;
    incl_ = elements.inclination * degree;
    node_ = elements.raan * degree;
    argp_ = elements.argumentOfPerigee * degree;
    anomaly_ = elements.meanAnomaly * degree;
    bstar_ = elements.bstar;
    const double kozai = elements.meanMotion * radiansPerMinutePerRevPerDay;
    // Written so that a NaN eccentricity or motion fails too, since a comparison with NaN is
    // false. An eccentricity of 1 or more is no closed orbit and would put zero or a negative
    // number under the root below.
    valid_ = ecc_ >= 0 && ecc_ < 1 && kozai > 0 && std::isfinite(incl_) && std::isfinite(node_) &&
             std::isfinite(argp_) && std::isfinite(anomaly_) && std::isfinite(bstar_);
    if (!valid_)
        return;

    // The sidereal time at the epoch, from the epoch as one Julian date as
    // the report has it (a double holds that to 40 µs; the lunar and solar
    // terms of a far orbit feel the difference at the millimetre).
    gsto_ = gmst(epoch_.julianDay + epoch_.fraction);

    // Recover the mean motion and semi-major axis from the Kozai mean motion
    // of the element set.
    const double eccsq = ecc_ * ecc_;
    const double omeosq = 1 - eccsq;
    const double rteosq = std::sqrt(omeosq);
    cosio_ = std::cos(incl_);
    sinio_ = std::sin(incl_);
    const double cosio2 = cosio_ * cosio_;
    {
        // A first axis from Kepler's law, corrected for the earth's flattening through J2. The
        // correction is worked out twice, the second time with the improved axis, and then divides
        // the Kozai motion.
        const double ak = std::pow(xke / kozai, x2o3);
        const double d1 = 0.75 * wgs72::j2 * (3 * cosio2 - 1) / (rteosq * omeosq);
        double del = d1 / (ak * ak);
        const double adel = ak * (1 - del * del - del * (1.0 / 3.0 + 134 * del * del / 81));
        del = d1 / (adel * adel);
        motion_ = kozai / (1 + del);
    }
    const double ao = std::pow(xke / motion_, x2o3);
    const double po = ao * omeosq;
    const double con42 = 1 - 5 * cosio2;
    // This is 3 cos² i − 1, since con42 is 1 − 5 cos² i.
    con41_ = -con42 - cosio2 - cosio2;
    const double posq = po * po;
    // The perigee's distance from the earth's centre in earth radii; the surface is at 1.
    const double rp = ao * (1 - ecc_);

    // Perigee below 220 km: the simpler drag terms.
    simple_ = rp < 220 / wgs72::radius + 1;
    // The atmosphere's density parameters s and (q0 − s)⁴, lowered for a
    // perigee below 156 km.
    double sfour = 78 / wgs72::radius + 1;
    double qzms24 = std::pow((120 - 78) / wgs72::radius, 4);
    const double perigee = (rp - 1) * wgs72::radius;
    if (perigee < 156) {
        // In km at this point. A perigee of 130 km gives 52; at 156 km the formula meets the usual
        // 78, and at 98 km it meets the floor of 20, so there is no jump at either limit.
        sfour = perigee < 98 ? 20 : perigee - 78;
        // Needs sfour still in km, so it stands before the conversion to earth radii from the
        // centre on the next line.
        qzms24 = std::pow((120 - sfour) / wgs72::radius, 4);
        sfour = sfour / wgs72::radius + 1;
    }
    const double pinvsq = 1 / posq;
    const double tsi = 1 / (ao - sfour);
    eta_ = ao * ecc_ * tsi;
    const double etasq = eta_ * eta_;
    const double eeta = ecc_ * eta_;
    // The absolute value keeps the power of 3.5 below real where eta_ exceeds 1.
    const double psisq = std::fabs(1 - etasq);
    const double coef = qzms24 * std::pow(tsi, 4);
    const double coef1 = coef / std::pow(psisq, 3.5);
    const double cc2 = coef1 * motion_ *
                       (ao * (1 + 1.5 * etasq + eeta * (4 + etasq)) +
                        0.375 * wgs72::j2 * tsi / psisq * con41_ * (8 + 3 * etasq * (8 + etasq)));
    cc1_ = bstar_ * cc2;
    // Divided by the eccentricity, so the term is left out for a nearly circular orbit; xmcof_
    // below has the same guard because eeta contains the eccentricity as well.
    const double cc3 = ecc_ > 1.0e-4 ? -2 * coef * tsi * wgs72::j3oj2 * motion_ * sinio_ / ecc_ : 0.0;
    x1mth2_ = 1 - cosio2;
    cc4_ = 2 * motion_ * coef1 * ao * omeosq *
           (eta_ * (2 + 0.5 * etasq) + ecc_ * (0.5 + 2 * etasq) -
            wgs72::j2 * tsi / (ao * psisq) *
                (-3 * con41_ * (1 - 2 * eeta + etasq * (1.5 - 0.5 * eeta)) +
                 0.75 * x1mth2_ * (2 * etasq - eeta * (1 + etasq)) * std::cos(2 * argp_)));
    cc5_ = 2 * coef1 * ao * omeosq * (1 + 2.75 * (etasq + eeta) + eeta * etasq);

    // Secular rates of the mean anomaly, the argument of perigee and the node
    // from the zonal harmonics.
    const double cosio4 = cosio2 * cosio2;
    // temp1 is of first order in J2, temp2 of second order, and temp3 carries J4. The rates of the
    // anomaly, the perigee and the node below are sums of these, in rad/min.
    const double temp1 = 1.5 * wgs72::j2 * pinvsq * motion_;
    const double temp2 = 0.5 * temp1 * wgs72::j2 * pinvsq;
    const double temp3 = -0.46875 * wgs72::j4 * pinvsq * pinvsq * motion_;
    mdot_ = motion_ + 0.5 * temp1 * rteosq * con41_ + 0.0625 * temp2 * rteosq * (13 - 78 * cosio2 + 137 * cosio4);
    argpdot_ = -0.5 * temp1 * con42 + 0.0625 * temp2 * (7 - 114 * cosio2 + 395 * cosio4) +
               temp3 * (3 - 36 * cosio2 + 49 * cosio4);
    // The node's drift from J2 alone. It is kept apart because the drag term nodecf_ is built on
    // it and not on the full rate.
    const double xhdot1 = -temp1 * cosio_;
    nodedot_ = xhdot1 + (0.5 * temp2 * (4 - 19 * cosio2) + 2 * temp3 * (3 - 7 * cosio2)) * cosio_;
    omgcof_ = bstar_ * cc3 * std::cos(argp_);
    xmcof_ = ecc_ > 1.0e-4 ? -x2o3 * coef * bstar_ / eeta : 0.0;
    nodecf_ = 3.5 * omeosq * xhdot1 * cc1_;
    t2cof_ = 1.5 * cc1_;
    // The long-period terms' factor has 1 + cos i below: kept finite for an
    // inclination of 180°.
    const double onePlusCos = std::fabs(cosio_ + 1) > 1.5e-12 ? 1 + cosio_ : 1.5e-12;
    xlcof_ = -0.25 * wgs72::j3oj2 * sinio_ * (3 + 5 * cosio_) / onePlusCos;
    aycof_ = -0.5 * wgs72::j3oj2 * sinio_;
    // The epoch's value of an expression that propagate() evaluates again at the time asked for.
    // Subtracting it there makes the drag correction vanish at t = 0; sinmao_ serves the same way.
    delmo_ = cube(1 + eta_ * std::cos(anomaly_));
    sinmao_ = std::sin(anomaly_);
    x7thm1_ = 7 * cosio2 - 1;

    // motion_ is in rad/min, so this is the period in minutes; 225 minutes is 6.4 rev/day.
    if (twoPi / motion_ >= 225) {
        deep_ = true;
        // Set after the perigee test so that it overrides it: a deep-space orbit has the simpler
        // drag terms whatever its perigee, and the higher coefficients below are not computed for
        // it.
        simple_ = true;
        prepareDeepSpace(eccsq);
    } else if (!simple_) {
        const double cc1sq = cc1_ * cc1_;
        // The higher powers of the drag series, each built on the one before. They are filled only
        // when simple_ is false, and propagate() reads them under the same condition.
        d2_ = 4 * ao * tsi * cc1sq;
        const double temp = d2_ * tsi * cc1_ / 3;
        d3_ = (17 * ao + sfour) * temp;
        d4_ = 0.5 * temp * ao * tsi * (221 * ao + 31 * sfour) * cc1_;
        t3cof_ = d2_ + 2 * cc1sq;
        t4cof_ = 0.25 * (3 * d3_ + cc1_ * (12 * d2_ + 10 * cc1sq));
        t5cof_ = 0.2 * (3 * d4_ + 12 * cc1_ * d3_ + 6 * d2_ * d2_ + 15 * cc1sq * (2 * d2_ + cc1sq));
    }
}

// Called once by the constructor for long periods, after the secular rates are known, since the
// resonance terms use mdot_, argpdot_ and nodedot_. It fills ls_ for every deep orbit, and rs_ and
// integrator_ only for a resonant one.
void Sgp4::prepareDeepSpace(double eccsq)
{
    // The lunar and solar terms at the epoch, from the days since 1949
    // December 31 0h, the report's epoch, as the report counts them.
    const double day = ((epoch_.julianDay + epoch_.fraction) - 2433281.5) + 18261.5;
    const double snodm = std::sin(node_), cnodm = std::cos(node_);
    const double sinomm = std::sin(argp_), cosomm = std::cos(argp_);
    const double sinim = sinio_, cosim = cosio_;
    const double em = ecc_, emsq = eccsq, nm = motion_;

    // The moon's orbit at the epoch.
    const double xnodce = std::fmod(4.5236020 - 9.2422029e-4 * day, twoPi);
    const double stem = std::sin(xnodce), ctem = std::cos(xnodce);
    // The cosine of the inclination of the moon's orbit to the equator, which swings with the
    // moon's node between about 18.3° and 28.6°. Its sine therefore stays well above zero and can
    // be divided by below.
    const double zcosil = 0.91375164 - 0.03568096 * ctem;
    const double zsinil = std::sqrt(1 - zcosil * zcosil);
    const double zsinhl = 0.089683511 * stem / zsinil;
    // The sine above stays under 0.29 in size, so the root is real and the positive sign is the
    // right one.
    const double zcoshl = std::sqrt(1 - zsinhl * zsinhl);
    const double gam = 5.8351514 + 0.0019443680 * day;
    double zx = 0.39785416 * stem / zsinil;
    const double zy = zcoshl * ctem + 0.91744867 * zsinhl * stem;
    // atan2 keeps the quadrant, which a quotient of zx and zy would lose. The next line turns the
    // angle into the argument of the moon's perigee.
    zx = std::atan2(zx, zy);
    zx = gam + zx - xnodce;
    const double zcosgl = std::cos(zx), zsingl = std::sin(zx);

    // The sun's node is the zero direction, so the satellite's own node serves as the relative
    // one. For the moon the two sums in the next call are the cosine and sine of the difference
    // between the nodes.
    const BodyTerms sun =
        bodyTerms(zcosgs, zsings, zcosis, zsinis, cnodm, snodm, c1ss, cosim, sinim, cosomm, sinomm, em, emsq, nm);
    const BodyTerms moon = bodyTerms(zcosgl, zsingl, zcosil, zsinil, zcoshl * cnodm + zsinhl * snodm,
                                     snodm * zcoshl - cnodm * zsinhl, c1l, cosim, sinim, cosomm, sinomm, em, emsq, nm);

    LunarSolar &p = ls_;
    // The mean anomalies of the moon and the sun at the epoch, which applyLunarSolarPeriodics()
    // carries forward with znl and zns.
    p.zmol = std::fmod(4.7199672 + 0.22997150 * day - gam, twoPi);
    p.zmos = std::fmod(6.2565837 + 0.017201977 * day, twoPi);

    // Amplitudes of the periodic terms: those ending in 2 multiply f2 of phase(), those in 3
    // multiply f3, and those in 4 the sine. The solar set comes first, then the lunar one in the
    // same pattern.
    p.se2 = 2 * sun.s1 * sun.s6;
    p.se3 = 2 * sun.s1 * sun.s7;
    p.si2 = 2 * sun.s2 * sun.z12;
    p.si3 = 2 * sun.s2 * (sun.z13 - sun.z11);
    p.sl2 = -2 * sun.s3 * sun.z2;
    p.sl3 = -2 * sun.s3 * (sun.z3 - sun.z1);
    p.sl4 = -2 * sun.s3 * (-21 - 9 * emsq) * zes;
    p.sgh2 = 2 * sun.s4 * sun.z32;
    p.sgh3 = 2 * sun.s4 * (sun.z33 - sun.z31);
    p.sgh4 = -18 * sun.s4 * zes;
    p.sh2 = -2 * sun.s2 * sun.z22;
    p.sh3 = -2 * sun.s2 * (sun.z23 - sun.z21);

    p.ee2 = 2 * moon.s1 * moon.s6;
    p.e3 = 2 * moon.s1 * moon.s7;
    p.xi2 = 2 * moon.s2 * moon.z12;
    p.xi3 = 2 * moon.s2 * (moon.z13 - moon.z11);
    p.xl2 = -2 * moon.s3 * moon.z2;
    p.xl3 = -2 * moon.s3 * (moon.z3 - moon.z1);
    p.xl4 = -2 * moon.s3 * (-21 - 9 * emsq) * zel;
    p.xgh2 = 2 * moon.s4 * moon.z32;
    p.xgh3 = 2 * moon.s4 * (moon.z33 - moon.z31);
    p.xgh4 = -18 * moon.s4 * zel;
    p.xh2 = -2 * moon.s2 * moon.z22;
    p.xh3 = -2 * moon.s2 * (moon.z23 - moon.z21);

    // The secular rates from the sun and the moon.
    const double ses = sun.s1 * zns * sun.s5;
    const double sis = sun.s2 * zns * (sun.z11 + sun.z13);
    const double sls = -zns * sun.s3 * (sun.z1 + sun.z3 - 14 - 6 * emsq);
    const double sghs = sun.s4 * zns * (sun.z31 + sun.z33 - 6);
    double shs = -zns * sun.s2 * (sun.z21 + sun.z23);
    // Dropped before the division by sin i, which would otherwise blow up a tiny remainder. The
    // test for exactly zero after it covers a sine of 0 itself, where 0 / 0 would give NaN.
    if (nearlyEquatorial(incl_))
        shs = 0;
    if (sinim != 0)
        shs = shs / sinim;
    // The node's motion also shifts the perigee as measured from the node, hence the part with cos
    // i taken off. The moon's share is handled the same way below, where it is divided by sin i.
    const double sgs = sghs - cosim * shs;

    p.dedt = ses + moon.s1 * znl * moon.s5;
    p.didt = sis + moon.s2 * znl * (moon.z11 + moon.z13);
    p.dmdt = sls - znl * moon.s3 * (moon.z1 + moon.z3 - 14 - 6 * emsq);
    const double sghl = moon.s4 * znl * (moon.z31 + moon.z33 - 6);
    double shll = -znl * moon.s2 * (moon.z21 + moon.z23);
    if (nearlyEquatorial(incl_))
        shll = 0;
    // The rates are per minute and include both bodies; propagate() multiplies them by t and adds
    // them to the mean elements.
    p.domdt = sgs + sghl;
    p.dnodt = shs;
    if (sinim != 0) {
        p.domdt = p.domdt - cosim / sinim * shll;
        p.dnodt = p.dnodt + shll / sinim;
    }

    // The resonances: 24 h (a mean motion of 0.8 to 1.2 rev/day, here in
    // rad/min) and 12 h (1.89 to 2.11 rev/day, eccentricity 0.5 and more).
    if (nm < 0.0052359877 && nm > 0.0034906585)
        resonance_ = Resonance::Synchronous;
    else if (nm >= 8.26e-3 && nm <= 9.24e-3 && em >= 0.5)
        resonance_ = Resonance::HalfDay;
    if (resonance_ == Resonance::None)
        return;

    const double theta = gsto_;  // at the epoch
    // The inverse of the semi-major axis in earth radii, so that each further factor of it below
    // stands for one more degree of the geopotential.
    const double aonv = std::pow(nm / xke, x2o3);
    ResonanceTerms &r = rs_;
    if (resonance_ == Resonance::HalfDay) {
        // The geopotential's terms for a 12-hour orbit; the G functions are
        // the report's fits in the eccentricity.
        const double cosisq = cosim * cosim;
        const double e = ecc_;
        const double esq = eccsq;
        const double eoc = e * esq;
        const double g201 = -0.306 - (e - 0.64) * 0.440;
        double g211, g310, g322, g410, g422, g520;
        // The fits change at different eccentricities: 0.65 for this group, 0.715 again within
        // g520, and 0.7 for the three below. At 0.68, g211 takes the upper fit, g520 the quadratic
        // one and g533 the lower one.
        if (e <= 0.65) {
            g211 = 3.616 - 13.2470 * e + 16.2900 * esq;
            g310 = -19.302 + 117.3900 * e - 228.4190 * esq + 156.5910 * eoc;
            g322 = -18.9068 + 109.7927 * e - 214.6334 * esq + 146.5816 * eoc;
            g410 = -41.122 + 242.6940 * e - 471.0940 * esq + 313.9530 * eoc;
            g422 = -146.407 + 841.8800 * e - 1629.014 * esq + 1083.4350 * eoc;
            g520 = -532.114 + 3017.977 * e - 5740.032 * esq + 3708.2760 * eoc;
        } else {
            g211 = -72.099 + 331.819 * e - 508.738 * esq + 266.724 * eoc;
            g310 = -346.844 + 1582.851 * e - 2415.925 * esq + 1246.113 * eoc;
            g322 = -342.585 + 1554.908 * e - 2366.899 * esq + 1215.972 * eoc;
            g410 = -1052.797 + 4758.686 * e - 7193.992 * esq + 3651.957 * eoc;
            g422 = -3581.690 + 16178.110 * e - 24462.770 * esq + 12422.520 * eoc;
            if (e > 0.715)
                g520 = -5149.66 + 29936.92 * e - 54087.36 * esq + 31324.56 * eoc;
            else
                g520 = 1464.74 - 4664.75 * e + 3763.64 * esq;
        }
        double g533, g521, g532;
        if (e < 0.7) {
            g533 = -919.22770 + 4988.6100 * e - 9064.7700 * esq + 5542.21 * eoc;
            g521 = -822.71072 + 4568.6173 * e - 8491.4146 * esq + 5337.524 * eoc;
            g532 = -853.66600 + 4690.2500 * e - 8624.7700 * esq + 5341.4 * eoc;
        } else {
            g533 = -37995.780 + 161616.52 * e - 229838.20 * esq + 109377.94 * eoc;
            g521 = -51752.104 + 218913.95 * e - 309468.16 * esq + 146349.42 * eoc;
            g532 = -40023.880 + 170470.89 * e - 242699.48 * esq + 115605.82 * eoc;
        }
        const double sini2 = sinim * sinim;
        // The F functions depend on the inclination alone. Those starting with 3 and 5 have sin i
        // as a factor and vanish for an equatorial orbit.
        const double f220 = 0.75 * (1 + 2 * cosim + cosisq);
        const double f221 = 1.5 * sini2;
        const double f321 = 1.875 * sinim * (1 - 2 * cosim - 3 * cosisq);
        const double f322 = -1.875 * sinim * (1 + 2 * cosim - 3 * cosisq);
        const double f441 = 35 * sini2 * f220;
        const double f442 = 39.3750 * sini2 * sini2;
        const double f522 =
            9.84375 * sinim * (sini2 * (1 - 2 * cosim - 5 * cosisq) + 0.33333333 * (-2 + 4 * cosim + 6 * cosisq));
        const double f523 =
            sinim * (4.92187512 * sini2 * (-2 - 4 * cosim + 10 * cosisq) + 6.56250012 * (1 + 2 * cosim - 3 * cosisq));
        const double f542 = 29.53125 * sinim * (2 - 8 * cosim + cosisq * (-12 + 8 * cosim + 10 * cosisq));
        const double f543 = 29.53125 * sinim * (-2 - 8 * cosim + cosisq * (12 + 8 * cosim - 10 * cosisq));

        constexpr double root22 = 1.7891679e-6, root32 = 3.7393792e-7, root44 = 7.3636953e-9;
        constexpr double root52 = 1.1428639e-7, root54 = 2.1765803e-9;
        const double xno2 = nm * nm;
        const double ainv2 = aonv * aonv;
        // temp1 collects one more factor aonv before each higher degree, so the blocks for the
        // second to the fifth degree must stay in this order.
        double temp1 = 3 * xno2 * ainv2;
        double temp = temp1 * root22;
        r.d2201 = temp * f220 * g201;
        r.d2211 = temp * f221 * g211;
        temp1 = temp1 * aonv;
        temp = temp1 * root32;
        r.d3210 = temp * f321 * g310;
        r.d3222 = temp * f322 * g322;
        temp1 = temp1 * aonv;
        temp = 2 * temp1 * root44;
        r.d4410 = temp * f441 * g410;
        r.d4422 = temp * f442 * g422;
        temp1 = temp1 * aonv;
        temp = temp1 * root52;
        r.d5220 = temp * f522 * g520;
        r.d5232 = temp * f523 * g532;
        temp = 2 * temp1 * root54;
        r.d5421 = temp * f542 * g521;
        r.d5433 = temp * f543 * g533;
        // The resonant angle at the epoch: the mean anomaly plus twice the node, less twice the
        // sidereal time. advanceResonance() undoes the same sum to get the anomaly back, so the
        // two must agree.
        r.xlamo = std::fmod(anomaly_ + node_ + node_ - theta - theta, twoPi);
        // The angle's rate apart from the mean motion itself. motion_ is taken off because the
        // integrator adds its own, changing motion.
        r.xfact = mdot_ + p.dmdt + 2 * (nodedot_ + p.dnodt - rptim) - motion_;
    } else {
        // The synchronous terms.
        constexpr double q22 = 1.7891679e-6, q31 = 2.1460748e-6, q33 = 2.2123015e-7;
        const double g200 = 1 + emsq * (-2.5 + 0.8125 * emsq);
        const double g310 = 1 + 2 * emsq;
        const double g300 = 1 + emsq * (-6 + 6.60937 * emsq);
        const double f220 = 0.75 * (1 + cosim) * (1 + cosim);
        const double f311 = 0.9375 * sinim * sinim * (1 + 3 * cosim) - 0.75 * (1 + cosim);
        const double f330 = 1.875 * cube(1 + cosim);
        // A common factor local to this block, not the member of the same name; r.del1 is formed
        // from it last.
        const double del1 = 3 * nm * nm * aonv * aonv;
        r.del2 = 2 * del1 * f220 * g200 * q22;
        r.del3 = 3 * del1 * f330 * g300 * q33 * aonv;
        r.del1 = del1 * f311 * g310 * q31 * aonv;
        // Here the angle is the anomaly plus node and perigee, less the sidereal time: for a
        // 24-hour orbit, one that hardly moves against the turning earth.
        r.xlamo = std::fmod(anomaly_ + node_ + argp_ - theta, twoPi);
        r.xfact = mdot_ + (argpdot_ + nodedot_) - rptim + p.dmdt + p.domdt + p.dnodt - motion_;
    }
    integrator_ = {0, r.xlamo, motion_};
}

// Adds the periodic pull of the sun and the moon to the elements passed in, changing them in
// place. It is called after the secular terms, with t in minutes from the epoch.
void Sgp4::applyLunarSolarPeriodics(double t, double &ep, double &inclp, double &nodep, double &argpp,
                                    double &mp) const
{
    const LunarSolar &p = ls_;
    const Phase s = phase(p.zmos + zns * t, zes);
    const double ses = p.se2 * s.f2 + p.se3 * s.f3;
    const double sis = p.si2 * s.f2 + p.si3 * s.f3;
    const double sls = p.sl2 * s.f2 + p.sl3 * s.f3 + p.sl4 * s.sinzf;
    const double sghs = p.sgh2 * s.f2 + p.sgh3 * s.f3 + p.sgh4 * s.sinzf;
    const double shs = p.sh2 * s.f2 + p.sh3 * s.f3;
    const Phase l = phase(p.zmol + znl * t, zel);
    const double sel = p.ee2 * l.f2 + p.e3 * l.f3;
    const double sil = p.xi2 * l.f2 + p.xi3 * l.f3;
    const double sll = p.xl2 * l.f2 + p.xl3 * l.f3 + p.xl4 * l.sinzf;
    const double sghl = p.xgh2 * l.f2 + p.xgh3 * l.f3 + p.xgh4 * l.sinzf;
    const double shll = p.xh2 * l.f2 + p.xh3 * l.f3;

    // (The report subtracts the periodics at the epoch, which its own
    // initialisation leaves at zero.)
    const double pe = ses + sel;
    const double pinc = sis + sil;
    const double pl = sls + sll;
    double pgh = sghs + sghl;
    double ph = shs + shll;

    // The inclination is changed first because the sine and cosine below, and the choice of
    // branch, must belong to the perturbed value.
    inclp = inclp + pinc;
    ep = ep + pe;
    const double sinip = std::sin(inclp), cosip = std::cos(inclp);
    // The limit is 0.2 rad, about 11.5°. Above it sin i is large enough to divide by. A negative
    // inclination always takes the other branch.
    if (inclp >= 0.2) {
        // Applied directly.
        ph = ph / sinip;
        pgh = pgh - cosip * ph;
        argpp = argpp + pgh;
        nodep = nodep + ph;
        mp = mp + pl;
    } else {
        // Lyddane's modification for low inclinations: through the
        // components of the node's vector, which stay finite at i = 0.
        const double sinop = std::sin(nodep), cosop = std::cos(nodep);
        double alfdp = sinip * sinop;
        double betdp = sinip * cosop;
        const double dalf = ph * cosop + pinc * cosip * sinop;
        const double dbet = -ph * sinop + pinc * cosip * cosop;
        alfdp = alfdp + dalf;
        betdp = betdp + dbet;
        nodep = std::fmod(nodep, twoPi);
        // The sum of anomaly, perigee and cos i times the node stays well defined even where node
        // and perigee separately do not, so the correction is made to the sum.
        double xls = mp + argpp + cosip * nodep;
        const double dls = pl + pgh - pinc * nodep * sinip;
        xls = xls + dls;
        const double xnoh = nodep;
        // atan2 returns a value between −π and π, so the result can lie a turn away from the old
        // node. With 3.50 before and −2.78 now, the difference of 6.28 exceeds π and 2π is added,
        // giving 3.50 again.
        nodep = std::atan2(alfdp, betdp);
        // Keep the node on the same turn as before.
        if (std::fabs(xnoh - nodep) > pi)
            nodep = nodep < xnoh ? nodep + twoPi : nodep - twoPi;
        mp = mp + pl;
        // The perigee takes what is left of the sum once the new anomaly and node are fixed, which
        // keeps the satellite's place along the orbit.
        argpp = xls - mp - cosip * nodep;
    }
}

// Moves the resonant angle and the mean motion to time t and replaces mm and nm. The state reached
// is kept in integrator_, so later times further from the epoch on the same side go on from there.
// Because of this write, calls on one object must not run at the same time.
void Sgp4::advanceResonance(double t, double &mm, double nodem, double argpm, double &nm)
{
    constexpr double fasx2 = 0.13130908, fasx4 = 2.8843198, fasx6 = 0.37448087;
    constexpr double g22 = 5.7686396, g32 = 0.95240898, g44 = 1.8014998;
    constexpr double g52 = 1.0508330, g54 = 4.4108898;
    const ResonanceTerms &r = rs_;
    Integrator &in = integrator_;

    // Start again from the epoch where the time lies on the other side of
    // it or before where the integration stands.
    if (in.time == 0 || t * in.time <= 0 || std::fabs(t) < std::fabs(in.time))
        in = {0, r.xlamo, motion_};
    // Negative times are reached with negative steps. At t = 0 the sign makes no difference, since
    // the loop ends before a step.
    const double delt = t > 0 ? step : -step;

    double xndt = 0, xldot = 0, xnddt = 0;
    for (;;) {
        // The resonant angle's rates at the integration's point.
        if (resonance_ == Resonance::Synchronous) {
            xndt = r.del1 * std::sin(in.lambda - fasx2) + r.del2 * std::sin(2 * (in.lambda - fasx4)) +
                   r.del3 * std::sin(3 * (in.lambda - fasx6));
            xldot = in.motion + r.xfact;
            xnddt = r.del1 * std::cos(in.lambda - fasx2) + 2 * r.del2 * std::cos(2 * (in.lambda - fasx4)) +
                    3 * r.del3 * std::cos(3 * (in.lambda - fasx6));
            // The chain rule: the derivative above is by the angle, and the angle's rate turns it
            // into one by the time.
            xnddt = xnddt * xldot;
        } else {
            // The perigee is taken at the integrator's time and not at t, since the rates must
            // belong to the point where the integration stands.
            const double xomi = argp_ + argpdot_ * in.time;
            const double x2omi = xomi + xomi;
            const double x2li = in.lambda + in.lambda;
            const double li = in.lambda;
            xndt = r.d2201 * std::sin(x2omi + li - g22) + r.d2211 * std::sin(li - g22) +
                   r.d3210 * std::sin(xomi + li - g32) + r.d3222 * std::sin(-xomi + li - g32) +
                   r.d4410 * std::sin(x2omi + x2li - g44) + r.d4422 * std::sin(x2li - g44) +
                   r.d5220 * std::sin(xomi + li - g52) + r.d5232 * std::sin(-xomi + li - g52) +
                   r.d5421 * std::sin(xomi + x2li - g54) + r.d5433 * std::sin(-xomi + x2li - g54);
            xldot = in.motion + r.xfact;
            xnddt = r.d2201 * std::cos(x2omi + li - g22) + r.d2211 * std::cos(li - g22) +
                    r.d3210 * std::cos(xomi + li - g32) + r.d3222 * std::cos(-xomi + li - g32) +
                    r.d5220 * std::cos(xomi + li - g52) + r.d5232 * std::cos(-xomi + li - g52) +
                    2 * (r.d4410 * std::cos(x2omi + x2li - g44) + r.d4422 * std::cos(x2li - g44) +
                         r.d5421 * std::cos(xomi + x2li - g54) + r.d5433 * std::cos(-xomi + x2li - g54));
            xnddt = xnddt * xldot;
        }
        // Tested after the rates are computed, so the series below finds them at its starting
        // point. For t = 2000 the steps reach 720 and 1440 and leave ft = 560; for t = −1000 they
        // stop at −720 and leave −280.
        if (std::fabs(t - in.time) < step)
            break;
        // One step of the integrator (Euler-Maclaurin, second order).
        in.lambda = in.lambda + xldot * delt + xndt * (step * step / 2);
        in.motion = in.motion + xndt * delt + xnddt * (step * step / 2);
        // Lambda, motion and time must move together. Only whole steps are stored, so the points
        // lie at multiples of 720 minutes and the result for a given t does not depend on which
        // times were asked before.
        in.time = in.time + delt;
    }
    // The rest of the way by Taylor's series.
    const double ft = t - in.time;
    nm = in.motion + xndt * ft + xnddt * ft * ft * 0.5;
    const double xl = in.lambda + xldot * ft + xndt * ft * ft * 0.5;
    const double theta = std::fmod(gsto_ + t * rptim, twoPi);
    // Solves the definition of xlamo for the mean anomaly, with the node, the perigee and the
    // sidereal time now taken at t.
    if (resonance_ == Resonance::Synchronous)
        mm = xl - nodem - argpm + theta;
    else
        mm = xl - 2 * nodem + 2 * theta;
}

// Gives position and velocity t minutes after the epoch, or before it for a negative t. The
// elements pass through the secular terms, then the periodic ones of the sun and moon, Kepler's
// equation and the short-period terms. Each failure returns at once with its error set. It is not
// const because a resonant orbit moves integrator_.
State Sgp4::propagate(double t)
{
    State out;
    if (!valid_) {
        // An eccentricity out of range is named as such; any other unusable element comes out as
        // MeanMotion.
        out.error = ecc_ >= 0 && ecc_ < 1 ? PropagationError::MeanMotion : PropagationError::MeanEccentricity;
        return out;
    }

    // Secular effects of gravity and drag.
    const double xmdf = anomaly_ + mdot_ * t;
    const double argpdf = argp_ + argpdot_ * t;
    const double nodedf = node_ + nodedot_ * t;
    double argpm = argpdf;
    double mm = xmdf;
    const double t2 = t * t;
    double nodem = nodedf + nodecf_ * t2;
    // tempa scales the axis, tempe is taken from the eccentricity, and templ, times the mean
    // motion, is added to the anomaly. At t = 0 they are 1, 0 and 0, so drag changes nothing at
    // the epoch.
    double tempa = 1 - cc1_ * t;
    double tempe = bstar_ * cc4_ * t;
    double templ = t2cof_ * t2;
    if (!simple_) {
        const double delomg = omgcof_ * t;
        const double delm = xmcof_ * (cube(1 + eta_ * std::cos(xmdf)) - delmo_);
        // Added to the anomaly and taken from the perigee, so their sum stays the same.
        const double temp = delomg + delm;
        mm = xmdf + temp;
        argpm = argpdf - temp;
        const double t3 = t2 * t;
        const double t4 = t3 * t;
        tempa = tempa - d2_ * t2 - d3_ * t3 - d4_ * t4;
        tempe = tempe + bstar_ * cc5_ * (std::sin(mm) - sinmao_);
        templ = templ + t3cof_ * t3 + t4 * (t4cof_ + t * t5cof_);
    }

    double nm = motion_;
    double em = ecc_;
    double inclm = incl_;
    if (deep_) {
        // Secular effects of the sun and the moon, and the resonance.
        em = em + ls_.dedt * t;
        inclm = inclm + ls_.didt * t;
        argpm = argpm + ls_.domdt * t;
        nodem = nodem + ls_.dnodt * t;
        mm = mm + ls_.dmdt * t;
        if (resonance_ != Resonance::None)
            advanceResonance(t, mm, nodem, argpm, nm);
    }
    // Tested before the power below, which has no real value for a negative motion. The resonance
    // can have changed nm since the constructor's check.
    if (nm <= 0) {
        out.error = PropagationError::MeanMotion;
        return out;
    }
    const double am = std::pow(xke / nm, x2o3) * tempa * tempa;
    // Drag has just changed the axis through tempa, so the motion is worked out again from it; the
    // velocity terms at the end use this value.
    nm = xke / std::pow(am, 1.5);
    em = em - tempe;
    // A slightly negative result is tolerated and then raised to 1.0e-6, so a nearly circular
    // orbit is not refused.
    if (em >= 1 || em < -0.001) {
        out.error = PropagationError::MeanEccentricity;
        return out;
    }
    if (em < 1.0e-6)
        em = 1.0e-6;
    mm = mm + motion_ * templ;
    // Summed before node and perigee are reduced to one turn. The anomaly is then found again as
    // the remainder, so that all four angles stay consistent.
    double xlm = mm + argpm + nodem;
    nodem = std::fmod(nodem, twoPi);
    argpm = std::fmod(argpm, twoPi);
    xlm = std::fmod(xlm, twoPi);
    mm = std::fmod(xlm - argpm - nodem, twoPi);

    // Lunar-solar periodics.
    double ep = em, xincp = inclm, argpp = argpm, nodep = nodem, mp = mm;
    double sinip = std::sin(inclm), cosip = std::cos(inclm);
    // Copies, because a deep-space orbit needs them for its perturbed inclination, while the
    // members must keep the epoch's values for the next call.
    double aycof = aycof_, xlcof = xlcof_;
    double con41 = con41_, x1mth2 = x1mth2_, x7thm1 = x7thm1_;
    if (deep_) {
        applyLunarSolarPeriodics(t, ep, xincp, nodep, argpp, mp);
        // A negative inclination means the same plane seen from the opposite node: the sign is
        // turned, and half a turn is added to the node and taken from the perigee, so the orbit
        // itself is unchanged.
        if (xincp < 0) {
            xincp = -xincp;
            nodep = nodep + pi;
            argpp = argpp - pi;
        }
        if (ep < 0 || ep > 1) {
            out.error = PropagationError::PerturbedEccentricity;
            return out;
        }
        // The perturbed inclination differs from the one the constructor used, so each factor that
        // depends on it is formed again with the same formulas.
        sinip = std::sin(xincp);
        cosip = std::cos(xincp);
        aycof = -0.5 * wgs72::j3oj2 * sinip;
        const double onePlusCos = std::fabs(cosip + 1) > 1.5e-12 ? 1 + cosip : 1.5e-12;
        xlcof = -0.25 * wgs72::j3oj2 * sinip * (3 + 5 * cosip) / onePlusCos;
        const double cosisq = cosip * cosip;
        con41 = 3 * cosisq - 1;
        x1mth2 = 1 - cosisq;
        x7thm1 = 7 * cosisq - 1;
    }

    // Long-period periodics.
    const double axnl = ep * std::cos(argpp);
    double temp = 1 / (am * (1 - ep * ep));
    // axnl and aynl are the eccentricity's components along and across the node. Working with them
    // avoids the perigee angle, which is undefined for a circle.
    const double aynl = ep * std::sin(argpp) + temp * aycof;
    const double xl = mp + argpp + nodep + temp * xlcof * axnl;

    // Kepler's equation for the eccentric longitude, each correction held to
    // 0.95 rad, at most ten times.
    const double u = std::fmod(xl - nodep, twoPi);
    double eo1 = u;
    double sineo1 = 0, coseo1 = 0;
    // Any value above the tolerance would do; it only lets the loop start.
    double tem5 = 9999.9;
    for (int k = 1; std::fabs(tem5) >= 1.0e-12 && k <= 10; ++k) {
        sineo1 = std::sin(eo1);
        coseo1 = std::cos(eo1);
        // The slope of Kepler's equation at the current estimate; the next line divides the
        // remaining error by it, which is Newton's method.
        tem5 = 1 - coseo1 * axnl - sineo1 * aynl;
        tem5 = (u - aynl * coseo1 + axnl * sineo1 - eo1) / tem5;
        if (std::fabs(tem5) >= 0.95)
            tem5 = tem5 > 0 ? 0.95 : -0.95;
        eo1 = eo1 + tem5;
    }

    // Short-period preliminaries.
    const double ecose = axnl * coseo1 + aynl * sineo1;
    const double esine = axnl * sineo1 - aynl * coseo1;
    // The square of the eccentricity after the long-period terms. Above 1 it makes pl negative,
    // and the roots of pl and 1 − el2 below would not be real, so the test comes first.
    const double el2 = axnl * axnl + aynl * aynl;
    const double pl = am * (1 - el2);
    if (pl < 0) {
        out.error = PropagationError::SemiLatusRectum;
        return out;
    }
    // The distance from the earth's centre in earth radii, still without the short-period terms;
    // the two lines after it give the speeds along and across that direction.
    const double rl = am * (1 - ecose);
    const double rdotl = std::sqrt(am) * esine / rl;
    const double rvdotl = std::sqrt(pl) / rl;
    const double betal = std::sqrt(1 - el2);
    temp = esine / (1 + betal);
    const double sinu = am / rl * (sineo1 - aynl - axnl * temp);
    const double cosu = am / rl * (coseo1 - axnl + aynl * temp);
    // The angle from the node to the satellite. atan2 takes both sine and cosine, so the quadrant
    // is right.
    double su = std::atan2(sinu, cosu);
    const double sin2u = (cosu + cosu) * sinu;
    const double cos2u = 1 - 2 * sinu * sinu;
    temp = 1 / pl;
    const double temp1 = 0.5 * wgs72::j2 * temp;
    const double temp2 = temp1 * temp;

    // Short-period periodics.
    const double mrt = rl * (1 - 1.5 * temp2 * betal * con41) + 0.5 * temp1 * x1mth2 * cos2u;
    // Corrected only after sin2u and cos2u were taken from the uncorrected angle; the other
    // short-period terms use those too.
    su = su - 0.25 * temp2 * x7thm1 * sin2u;
    const double xnode = nodep + 1.5 * temp2 * cosip * sin2u;
    const double xinc = xincp + 1.5 * temp2 * cosip * sinip * cos2u;
    const double mvt = rdotl - nm * temp1 * x1mth2 * sin2u / xke;
    const double rvdot = rvdotl + nm * temp1 * (x1mth2 * cos2u + 1.5 * con41) / xke;

    // mrt is in earth radii, so below 1 the point lies inside the earth and the satellite is taken
    // as decayed.
    if (mrt < 1) {
        out.error = PropagationError::Decayed;
        return out;
    }

    // The orbit's orientation, and the position and velocity.
    const double sinsu = std::sin(su), cossu = std::cos(su);
    const double snod = std::sin(xnode), cnod = std::cos(xnode);
    const double sini = std::sin(xinc), cosi = std::cos(xinc);
    const double xmx = -snod * cosi;
    const double xmy = cnod * cosi;
    // u points from the earth's centre to the satellite and v at right angles to it in the orbital
    // plane, in the direction of motion. Position is r along u; velocity is mvt along u plus rvdot
    // along v.
    const double ux = xmx * sinsu + cnod * cossu;
    const double uy = xmy * sinsu + snod * cossu;
    const double uz = sini * sinsu;
    const double vx = xmx * cossu - cnod * sinsu;
    const double vy = xmy * cossu - snod * sinsu;
    const double vz = sini * cossu;
    const double r = mrt * wgs72::radius;
    out.position = {r * ux, r * uy, r * uz};
    out.velocity = {(mvt * ux + rvdot * vx) * kmPerSecond, (mvt * uy + rvdot * vy) * kmPerSecond,
                    (mvt * uz + rvdot * vz) * kmPerSecond};
    const auto finite = [](const Vector &v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    // A NaN passes the tests above, since comparisons with it are false, so it is caught here. The
    // state returned has no half-computed numbers in it.
    if (!finite(out.position) || !finite(out.velocity))
        return State{PropagationError::NotFinite, {}, {}};
    return out;
}

// Looks up the message for the error and copies it out in the language asked for, so the caller
// owns the text.
std::string describe(PropagationError error, language::Language language)
{
    return std::string(words::propagationError(error).in(language));
}

} // namespace orbit

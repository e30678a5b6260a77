/*
 * Throws bursts of sparks, moves them once a frame and drops them when their life is used up.
 * `addParticleFlash` fills a new `Cloud` through `makeSpark` and starts the shared frame loop if
 * it is idle. From then on `computeParticles` runs `step` on the sparks of each living cloud, and
 * cancels the loop once no cloud is left. `particlemap` only refers to the clouds, so a cloud that
 * has gone is skipped and then dropped.
 */
#include "shell/common/particles.h"

namespace pomvale::shell {
namespace {

constexpr int kPlainSparks = 35;
constexpr int kRainbowExtra = 50;
constexpr int kNeonExtra = 32;
constexpr int kSmallFewer = 42;

struct Spark {
    Point position;
    double scale;
    double vX = 0;
    double vY = 0;
    /// The share of its speed that it keeps each frame.
    double mult = 0;
    /// The life that it uses up each frame.
    double a = 0;
    double rot = 0;
    double grav = 0;
    /// The life that is left.
    double alfa = 1;
    double alpha = 1;
    double rotation = 0;
    std::optional<ColorMatrix> tint;
};

Spark makeSpark(Point position, const Burst& burst, Random& random) {
    Spark spark{position, random.between(0.4, 0.7)};
    if (burst.rainbow || burst.neon) {
        // Rainbow wins over neon when a burst is both. A plain spark keeps `tint` empty and is
        // drawn in its own colours.
        const double hue = burst.rainbow ? random.between(0, 360) : random.between(175, 275);
        spark.tint = ColorMatrix::tint(HSVToHex(hue, 100, 100));
    }
    // `small` is tested first, so it sets the speeds of a rainbow or neon burst too. Positive `vY`
    // is down: a draw of 0.3 gives a small spark 20 downwards and a neon one 47.5 upwards.
    if (burst.small) {
        spark.vX = (0.5 - random.next()) * 30;
        spark.vY = (0.8 - random.next()) * 40;
    } else if (burst.neon) {
        spark.vX = (0.5 - random.next()) * 66;
        spark.vY = -(0.8 - random.next()) * 95;
    } else {
        const double force = burst.rainbow ? 2 : 1;
        spark.vX = (0.5 - random.next()) * 50 * force;
        spark.vY = (0.5 - random.next()) * 20 * force;
    }
    if (burst.downward) spark.vY = std::abs(spark.vY);
    spark.rot = random.between(10, 16) * (spark.vX > 0 ? 1 : -1);
    spark.mult = random.between(0.75, 0.79);
    // Life starts at 1, so a spark lasts from 28 frames (at 0.037) to 84 (at 0.012).
    spark.a = random.between(0.012, 0.037);
    spark.grav = random.between(0, 0.3);
    return spark;
}

void step(Spark& spark, Random& random) {
    // `grav` is added to the move and not to `vY`, so `mult` never slows the fall.
    spark.position = spark.position + Point{spark.vX, spark.vY + spark.grav};
    spark.rotation += spark.rot;
    spark.alfa -= spark.a;
    // The flicker is drawn afresh from `alfa`, which alone decides when the spark dies.
    spark.alpha = spark.alfa * random.between(0.5, 1);
    spark.scale -= spark.a / 1.2;
    spark.vX *= spark.mult;
    spark.vY *= spark.mult;
    spark.grav += spark.a;
    spark.rot *= 0.8;
}

}  // namespace

/// The sparks of one burst, painted by one node.
class Particles::Cloud : public Node {
public:
    using Node::Node;

    void paint(Canvas& canvas) const override {
        for (const Spark& spark : sparks) {
            canvas.draw(particle, Transform::placing(spark.position, spark.rotation, spark.scale), spark.alpha,
                        spark.tint ? &*spark.tint : nullptr);
        }
    }

    std::vector<Spark> sparks;
    Art particle = "ui/spark"_art;
};

void Particles::addParticleFlash(double x, double y, Burst burst) {
    // A burst that is both rainbow and small gets 35 + 50 - 42 = 43 sparks.
    const int count = kPlainSparks + (burst.rainbow ? kRainbowExtra : 0) + (burst.neon ? kNeonExtra : 0) -
                      (burst.small ? kSmallFewer : 0);
    Cloud& cloud = (burst.neon ? *burst.neon : root_).add<Cloud>("particles", {});
    for (int i = 0; i < count; ++i) cloud.sparks.push_back(makeSpark({x, y}, burst, random_));
    particlemap.emplace_back(cloud);
    if (!fx_running()) fxloop_ = root_.eachFrame([this] { computeParticles(); });
    // This first step moves the older bursts as well.
    computeParticles();
}

void Particles::computeParticles() {
    for (const Ref<Cloud>& cloud : particlemap) {
        if (!cloud) continue;
        for (Spark& spark : cloud->sparks) step(spark, random_);
        std::erase_if(cloud->sparks, [](const Spark& spark) { return spark.alfa <= 0; });
        if (cloud->sparks.empty()) cloud.remove();
    }
    // Pruned after the loop, because erasing inside it would invalidate the iteration.
    std::erase_if(particlemap, [](const Ref<Cloud>& cloud) { return !cloud; });
    if (particlemap.empty()) fxloop_.cancel();
}

std::size_t Particles::sparkCount() const {
    std::size_t count = 0;
    for (const Ref<Cloud>& cloud : particlemap) count += cloud ? cloud->sparks.size() : 0;
    return count;
}

}  // namespace pomvale::shell

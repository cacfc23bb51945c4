#pragma once
// The Cobb-Douglas production function Y = T^(a t) x A^a x E^e over the army
// (A), economy (E) and tech (T) stocks, with a = armyShare, e = economyShare
// and t = techShare. Its gated marginal returns say where to invest next. The
// own model is evaluated every frame; an opponent's holds only shares and
// stocks estimated from what the module has seen, and serves as the target the
// own shares adapt toward.

#include "knowledge/ProductionGates.h"

class ProductionModel
{
public:
  double armyShare = 0.0;
  // The tech exponent is armyShare x techShare.
  double techShare = 0.0;
  double economyShare = 0.0;
  double economyStock = 0.0;
  double armyStock = 0.0;
  double techStock = 0.0;
  double economyMarginal = 0.0;
  double armyMarginal = 0.0;
  double techMarginal = 0.0;
  // The simulated choices of the own profile's update.
  bool sporeBeatsSunken = false;
  bool guardianBeatsLurker = false;

  // Sets the stocks, normalises the army and economy shares to sum 1 and
  // computes the gated marginals. Zero stocks are not guarded: the results
  // follow IEEE arithmetic and adaptToward clears what is not a number.
  void evaluate(double army, double tech, double economy);
  void evaluate(double army, double tech, double economy, const GateReadings& readings);
  // Moves the shares toward the other model's by the learned adaptation rate
  // and recomputes the marginals from the stored stocks, unnormalised.
  void adaptToward(const ProductionModel& other);
  void adaptToward(const ProductionModel& other, const GateReadings& readings);
  // The largest marginal, the first of equal ones (economy, army, tech).
  double maxMarginal() const;

  bool armyOpen() const;
  bool armyOpen(const GateReadings& readings) const;
  bool economyOpen() const;
  bool economyOpen(const GateReadings& readings) const;

private:
  void computeMarginals(const GateReadings& readings);
};

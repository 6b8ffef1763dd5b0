#pragma once
// The ten lifetime counters are held under the same names by the save
// record, the data manager and the statistics manager; these helpers list
// them once.

namespace game {

template <class From, class To> void copyStatistics(const From& from, To& to) {
    to.total_score = from.total_score;
    to.total_cubes = from.total_cubes;
    to.total_deaths_platform = from.total_deaths_platform;
    to.total_deaths_asteroids = from.total_deaths_asteroids;
    to.total_deaths_moon = from.total_deaths_moon;
    to.total_run_out_of_fuel = from.total_run_out_of_fuel;
    to.total_fuel_cans_used = from.total_fuel_cans_used;
    to.total_magnet_used = from.total_magnet_used;
    to.total_immunity_used = from.total_immunity_used;
    to.total_lasers_used = from.total_lasers_used;
}

// Calls fn(name, value) for each counter, in save-file order.
template <class Holder, class Fn> void forEachStatistic(const Holder& h, Fn&& fn) {
    fn("total_score", h.total_score);
    fn("total_cubes", h.total_cubes);
    fn("total_deaths_platform", h.total_deaths_platform);
    fn("total_deaths_asteroids", h.total_deaths_asteroids);
    fn("total_deaths_moon", h.total_deaths_moon);
    fn("total_run_out_of_fuel", h.total_run_out_of_fuel);
    fn("total_fuel_cans_used", h.total_fuel_cans_used);
    fn("total_magnet_used", h.total_magnet_used);
    fn("total_immunity_used", h.total_immunity_used);
    fn("total_lasers_used", h.total_lasers_used);
}

} // namespace game

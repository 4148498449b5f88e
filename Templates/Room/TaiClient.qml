import TaiXiu

BetArea { side: "Tai"; script: "TaiClientArea"; startsOpen: false }
